// What bench/measure-startup compares Coilmetra's start-up with: a window of the same
// widgets, at the same places, with the same texts, fonts and plain pictures, built by
// nothing but Qt. No editing, calculation, language switch or accessibility names, no
// embedded fonts (the system's Liberation Sans is asked for by name) and no double-density
// drawings. Started with "--empty", it shows only an empty window of the same size: the
// toolkit's floor.

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <array>

namespace {

struct Text {
    QRect pixels;
    const char *text;
};

struct Picture {
    QRect pixels;
    const char *resource;
    bool onTextBackground = false;
};

constexpr std::array<Picture, 11> kPictures{{
    {{584, 8, 353, 305}, ":/images/feeder.jpg"},
    {{8, 8, 569, 420}, ":/images/line.jpg"},
    {{584, 320, 353, 107}, ":/images/logo.jpg", true},
    {{16, 472, 41, 33}, ":/images/dia_ext.bmp"},
    {{16, 504, 41, 33}, ":/images/dia_int.bmp"},
    {{16, 536, 41, 33}, ":/images/width.bmp"},
    {{16, 568, 41, 33}, ":/images/thickness.bmp"},
    {{376, 504, 41, 33}, ":/images/length.bmp"},
    {{376, 472, 41, 33}, ":/images/weight.bmp"},
    {{376, 544, 43, 30}, ":/images/flag_it.gif"},
    {{376, 576, 43, 30}, ":/images/flag_uk.gif"},
}};

constexpr std::array<Text, 8> kCaptions{{
    {{64, 480, 153, 17}, "Diametro esterno mm."},
    {{64, 512, 153, 17}, "Diametro interno mm."},
    {{64, 544, 153, 17}, "Larghezza coil mm."},
    {{64, 576, 177, 17}, "Spessore materiale mm."},
    {{424, 480, 153, 17}, "Peso del coil kg."},
    {{424, 512, 169, 17}, "Lunghezza materiale m."},
    {{64, 448, 105, 17}, "Tipo materiale"},
    {{424, 448, 169, 17}, "Peso specifico kg./dm\u00b3."},
}};

constexpr std::array<Text, 7> kFields{{
    {{240, 480, 81, 19}, "1000"},
    {{240, 512, 81, 19}, "500"},
    {{240, 544, 81, 19}, "300"},
    {{240, 576, 81, 19}, "3"},
    {{600, 480, 81, 19}, "1387,21"},
    {{600, 512, 81, 19}, "196,35"},
    {{600, 448, 81, 19}, "7,85"},
}};

// Relative to the contact panel.
constexpr std::array<Text, 7> kContactLines{{
    {{16, 16, 145, 17}, "Coilmetra S.r.l."},
    {{16, 40, 129, 17}, "Via delle Officine 12"},
    {{16, 56, 169, 17}, "20099 Borgo Lamina (MI) Italia"},
    {{16, 80, 121, 17}, "Tel. +39 02 0000 1234"},
    {{16, 96, 113, 17}, "Fax +39 02 0000 1235"},
    {{16, 120, 193, 17}, "Website: www.example.com"},
    {{16, 136, 185, 17}, "e-mail: info@example.com"},
}};

constexpr std::array kMaterials{
    "Acciaio al carbonio",  "Acciaio al cobalto", "Acciaio al nichel 5%",
    "Acciaio inossidabile", "Alluminio",          "Rame"};

QFont face(qreal pointSize, bool bold = false, bool italic = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

template <typename T> T *place(T *widget, const QRect &pixels) {
    widget->setGeometry(pixels);
    return widget;
}

void fill(QWidget &window) {
    window.setFont(face(8.25));
    const QFont bold = face(9.75, true);

    for (const Picture &picture : kPictures) {
        auto *box = place(new QLabel(&window), picture.pixels);
        box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        box->setLineWidth(2);
        box->setFocusPolicy(Qt::StrongFocus);
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        box->setPixmap(QPixmap(QString::fromLatin1(picture.resource)));
        if (picture.onTextBackground) {
            box->setBackgroundRole(QPalette::Base);
            box->setAutoFillBackground(true);
        }
    }
    for (const Text &caption : kCaptions)
        place(new QLabel(QString::fromUtf8(caption.text), &window), caption.pixels)->setFont(bold);
    for (const Text &field : kFields) {
        auto *edit = place(new QLineEdit(QString::fromLatin1(field.text), &window), field.pixels);
        edit->setFont(bold);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    auto *list = place(new QComboBox(&window), {176, 448, 161, 24});
    list->setFont(bold);
    for (const char *material : kMaterials)
        list->addItem(QString::fromLatin1(material));

    place(new QRadioButton(QStringLiteral("Italiano"), &window), {432, 552, 65, 17})
        ->setChecked(true);
    place(new QRadioButton(QStringLiteral("English"), &window), {432, 584, 73, 17});

    auto *exit = place(new QPushButton(&window), {600, 552, 97, 49});
    exit->setFont(bold);
    exit->setIcon(QIcon(QPixmap(QStringLiteral(":/images/exit.bmp"))));
    exit->setIconSize({56, 40});

    auto *panel = place(new QFrame(&window), {712, 432, 225, 169});
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel->setFont(face(8.25, false, true));
    for (const Text &line : kContactLines)
        place(new QLabel(QString::fromLatin1(line.text), panel), line.pixels);

    window.setWindowIcon(QIcon(QStringLiteral(":/images/coilmetra.ico")));
    window.findChild<QLineEdit *>()->setFocus();
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Main"));
    window.setFixedSize(950, 618);
    if (!QApplication::arguments().contains(QStringLiteral("--empty")))
        fill(window);
    window.show();
    return QApplication::exec();
}
