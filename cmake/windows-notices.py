#!/usr/bin/env python3
"""Writes the notices of the parts built into the Windows program, from the parts' own records.

What is built in comes from the linker's map of the program: every archive member and object
file the link used. A Qt library is traced through CMake's file-API model of the Qt build
(kept in <qt prefix>/build-model/ by scripts/build-windows-qt) to the sources it was compiled
from and the files they include. Each of those files is under the licence its record gives:
the qt_attribution.json entry that covers it (Qt's third-party code), else its own
SPDX-License-Identifier line, else the stanza of Debian's copyright file of Qt's source
(debian/copyright, DEP-5) that matches it. Qt's files under the LGPL-3 are told in Qt's own
block; a file under any other licence gets a block of its own with that licence's text from
Qt's source. Any other input of the link, and any file embedded in the program (the fonts), is
traced to the Debian package that owns it and that package's copyright file. Our own objects
are traced through the build's compile commands to what they were compiled from, which the
build may have configured from one of Qt's templates. Nothing is typed here: a part with no
record, or a licence whose text the notices would lack, fails the build.

Writes into the output folder THIRD-PARTY-NOTICES.txt, the LGPL-3 and GPL-3 as Qt's source
carries them (LGPL-3.txt, GPL-3.txt), and the same parts as components of a CycloneDX bill of
materials (components.json, which cmake/bill-of-materials.py puts into each download's record).
"""

import argparse
import fnmatch
import hashlib
import json
import os
import re
import subprocess
import sys

RULE = "=" * 78
THIN = "-" * 78


class NoticeError(Exception):
    pass


def read_text(path):
    # A byte-order mark (Unicode's licence has one) would land inside the notices.
    with open(path, encoding="utf-8-sig", errors="replace") as f:
        return f.read()


def read_json(path):
    # Qt's attribution files hold line breaks inside strings, which strict JSON forbids; a
    # key given twice (a comment, then the value) keeps its last value, as Qt's scanner does.
    with open(path, encoding="utf-8") as f:
        return json.loads(f.read(), strict=False)


# --- The link ---------------------------------------------------------------------------

MEMBER = re.compile(r"^([^\s(][^(]*)\(([^)]*)\)")


def link_inputs(map_path, link_dir):
    """The archives that gave the link at least one member, and the object files it loaded."""
    archives = {}
    objects = set()
    section = None
    with open(map_path, encoding="utf-8", errors="replace") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("Archive member included"):
                section = "members"
                continue
            if line and not line[0].isspace() and not MEMBER.match(line):
                section = None
            if section == "members":
                match = MEMBER.match(line)
                if match:
                    archive = os.path.normpath(os.path.join(link_dir, match.group(1)))
                    archives.setdefault(archive, set()).add(match.group(2))
            elif line.startswith("LOAD "):
                name = line[5:].strip()
                # The linker's own inputs ("dll stuff", "linker stubs") are no files.
                if " " in name:
                    continue
                path = os.path.normpath(os.path.join(link_dir, name))
                if not path.endswith(".a"):
                    objects.add(path)
    if not archives and not objects:
        raise NoticeError(f"{map_path} names no input of the link: is it a GNU ld map?")
    return archives, objects


# --- The Qt build: its file-API model and its attribution records ----------------------

class QtModel:
    def __init__(self, prefix):
        self.prefix = os.path.realpath(prefix)
        reply = os.path.join(self.prefix, "build-model")
        if not os.path.isdir(reply):
            raise NoticeError(f"{self.prefix} holds no model of its build (build-model/): "
                              "scripts/build-windows-qt keeps one")
        indexes = sorted(n for n in os.listdir(reply) if n.startswith("index-"))
        if not indexes:
            raise NoticeError(f"No file-API index in {reply}")
        index = read_json(os.path.join(reply, indexes[-1]))
        codemodel = read_json(os.path.join(reply, index["reply"]["codemodel-v2"]["jsonFile"]))
        self.source = codemodel["paths"]["source"]
        self.build = codemodel["paths"]["build"]
        self.targets = {}
        for target in codemodel["configurations"][0]["targets"]:
            data = read_json(os.path.join(reply, target["jsonFile"]))
            self.targets[target["id"]] = data
        self.by_name = {t["name"]: i for i, t in self.targets.items()}
        self.by_artifact = {}
        for target_id, data in self.targets.items():
            for artifact in data.get("artifacts", []):
                self.by_artifact[os.path.normpath(artifact["path"])] = target_id

    def target_of(self, path):
        """The target whose artifact the installed file is, or None."""
        relative = os.path.relpath(os.path.realpath(path), self.prefix)
        if relative.startswith(".."):
            return None
        if relative in self.by_artifact:
            return self.by_artifact[relative]
        # Objects of an OBJECT library are installed under objects-<config>/<target>/.
        parts = relative.split(os.sep)
        for i, part in enumerate(parts[:-1]):
            if part.startswith("objects-") and parts[i + 1] in self.by_name:
                return self.by_name[parts[i + 1]]
        return None

    def sources(self, target_id, members):
        """The files the target was compiled from, as absolute paths, each with the folders
        its includes are looked up in; what the build made is Qt's own. An archive also holds
        the objects of the OBJECT libraries linked into it: those among its members used."""
        found = {}
        pending = [target_id]
        while pending:
            data = self.targets[pending.pop()]
            groups = [tuple(os.path.normpath(i["path"]) for i in group.get("includes", []))
                      for group in data.get("compileGroups", [])]
            every = tuple(sorted({d for group in groups for d in group}))
            for source in data.get("sources", []):
                if source.get("isGenerated"):
                    continue
                path = os.path.normpath(os.path.join(self.source, source["path"]))
                # A copy that the build made of a source (libjpeg's, one per bit depth since
                # Qt 6.8) stands for the source beside its folder's own records.
                copied = os.path.relpath(path, os.path.join(self.build, data["paths"]["build"]))
                if not copied.startswith(".."):
                    path = os.path.normpath(
                        os.path.join(self.source, data["paths"]["source"], copied))
                group = source.get("compileGroupIndex")
                found[path] = groups[group] if group is not None else every
            for dependency in data.get("dependencies", []):
                other = self.targets[dependency["id"]]
                if other["type"] == "OBJECT_LIBRARY" and any(
                        os.path.basename(a["path"]) in members
                        for a in other.get("artifacts", [])):
                    pending.append(dependency["id"])
            # The files a library embeds with rcc (images, colour profiles) are listed in a
            # target of their own, <library>_other_files.
            resources = re.match(r"(.*)_resources_\d+$", data["name"])
            if resources and resources.group(1) + "_other_files" in self.by_name:
                pending.append(self.by_name[resources.group(1) + "_other_files"])
        return found


# The includes of a file, but those in a branch that is for another system than Windows
# (#ifdef Q_OS_LINUX, #if defined(Q_OS_MACOS) || defined(Q_OS_IOS)); any other condition
# counts as true: a notice too many rather than one too few.
DIRECTIVE = re.compile(r"^\s*#\s*(if|ifdef|ifndef|elif|else|endif|include)\b(.*)$")
NOT_WINDOWS = {"AIX", "ANDROID", "APPLE", "BSD4", "DARWIN", "FREEBSD", "HAIKU", "HPUX", "HURD",
               "INTEGRITY", "IOS", "LINUX", "MACOS", "NETBSD", "OPENBSD", "QNX", "SOLARIS",
               "TVOS", "UNIX", "VISIONOS", "VXWORKS", "WASM", "WATCHOS", "WEBOS"}
OTHER_SYSTEM = re.compile(r"^(defined\s*\(?\s*Q_OS_(\w+)\s*\)?\s*(\|\||$)\s*)+$")


def other_system(kind, condition):
    condition = re.sub(r"/\*.*?\*/|//.*", "", condition).strip()
    if kind == "ifdef":
        condition = f"defined({condition})"
    elif kind not in ("if", "elif"):
        return False
    return (OTHER_SYSTEM.match(condition) is not None
            and set(re.findall(r"Q_OS_(\w+)", condition)) <= NOT_WINDOWS)


def includes(text):
    skipped = []  # per open #if: whether the current branch is for another system
    for line in text.splitlines():
        match = DIRECTIVE.match(line)
        if not match:
            continue
        kind, rest = match.groups()
        if kind in ("if", "ifdef", "ifndef"):
            skipped.append(other_system(kind, rest))
        elif kind == "elif" and skipped:
            skipped[-1] = other_system(kind, rest)
        elif kind == "else" and skipped:
            skipped[-1] = False
        elif kind == "endif" and skipped:
            skipped.pop()
        elif kind == "include" and not any(skipped):
            name = re.match(r'\s*([<"])([^">]+)[">]', rest)
            if name:
                yield name.groups()


# A header that holds a shader compiled by Microsoft's HLSL compiler (fxc /Fh), as Qt keeps
# them: <stage>_<name>_p.h, the compiled form of <name>.hlsl beside it. The header carries
# Qt's licence line, but the bytes it puts into the program are the shader's, whose record
# names the .hlsl file only.
COMPILED_SHADER = re.compile(r"Generated by Microsoft \(R\) HLSL Shader Compiler")
SHADER_HEADER = re.compile(r"^[a-z]{2}_(.+?)(?:_p)?\.h$")


def shader_source(path, text):
    """The shader source that a header holding a compiled shader was compiled from, or None."""
    name = SHADER_HEADER.match(os.path.basename(path))
    if not name or not COMPILED_SHADER.search(text):
        return None
    source = os.path.join(os.path.dirname(path), name.group(1) + ".hlsl")
    return source if os.path.isfile(source) else None


def with_included(sources, root):
    """The files and, inside the source tree, the files they include: Qt compiles some
    third-party code by including it (hash functions, CBOR), and some data too (compiled
    shaders), which count as the sources they were made from."""
    result = set()
    pending = list(sources.items())
    while pending:
        path, folders = pending.pop()
        if path in result:
            continue
        result.add(path)
        if not path.startswith(root + os.sep):
            continue
        try:
            text = read_text(path)
        except OSError:
            continue
        shader = shader_source(path, text)
        if shader:
            pending.append((shader, folders))
        for quote, name in includes(text):
            here = [os.path.dirname(path)] if quote == '"' else []
            for folder in here + list(folders):
                if not folder.startswith(root + os.sep):
                    continue
                included = os.path.normpath(os.path.join(folder, name))
                if os.path.isfile(included):
                    pending.append((included, folders))
                    break
    return result


def as_list(value):
    if value is None:
        return []
    if isinstance(value, str):
        return value.split()
    return list(value)


class Attribution:
    def __init__(self, folder, entry):
        self.folder = folder
        self.entry = entry
        self.id = entry.get("Id", "")
        paths = entry.get("Path")
        bases = [paths] if isinstance(paths, str) else list(paths or [""])
        self.bases = [os.path.normpath(os.path.join(folder, base)) for base in bases]
        files = as_list(entry.get("Files"))
        self.scopes = ([os.path.normpath(os.path.join(b, f)) for b in self.bases for f in files]
                       if files else self.bases)

    def covers(self, path):
        return any(path == scope or path.startswith(scope + os.sep) for scope in self.scopes)

    def text_files(self):
        names = as_list(self.entry.get("LicenseFiles")) or as_list(self.entry.get("LicenseFile"))
        names += as_list(self.entry.get("CopyrightFile"))
        return [os.path.normpath(os.path.join(self.folder, name)) for name in names]


def attributions(root):
    found = []
    for folder, dirs, files in os.walk(root):
        dirs.sort()
        if "qt_attribution.json" in files:
            data = read_json(os.path.join(folder, "qt_attribution.json"))
            for entry in data if isinstance(data, list) else [data]:
                found.append(Attribution(folder, entry))
    return found


def foreign(path, root):
    """Code that Qt took from elsewhere lives under a 3rdparty folder."""
    return "3rdparty" in os.path.relpath(path, root).split(os.sep)


# --- Qt's own files: SPDX headers and Debian's copyright record --------------------------

SPDX = re.compile(r"SPDX-License-Identifier:\s*(.+?)\s*(?:\*/)?\s*$", re.MULTILINE)
COPYRIGHT = re.compile(r"^\W*(Copyright \(C\) .+?)\s*(?:\*/)?\s*$", re.MULTILINE)
# The licence under which Qt's own code is told in Qt's block: the LGPL-3, whose text the
# program's folder carries (LGPL-3.txt).
LGPL = "LGPL-3.0-only"


def choose(alternatives, lgpl, gpl_only):
    """The licence of a choice (A OR B ...) that the program takes: the LGPL-3 where offered
    (Qt's own terms), else the first alternative that is no commercial licence and no GPL,
    which a program under other terms could not take. None where there is no such."""
    if any(lgpl(a) for a in alternatives):
        return LGPL
    for alternative in alternatives:
        if not alternative.startswith("LicenseRef-") and not gpl_only(alternative):
            return alternative
    return None


class Dep5:
    """Debian's copyright file of Qt's source (DEP-5): the stanza that matches a file last
    gives its licence; a stand-alone License paragraph, that licence's text."""

    def __init__(self, path):
        self.stanzas = []
        self.texts = {}
        if not os.path.isfile(path):
            return
        for paragraph in re.split(r"\n\s*\n", read_text(path)):
            paragraph = "\n".join(line for line in paragraph.splitlines()
                                  if not line.startswith("#"))
            fields = dict((k.lower(), v) for k, v in
                          re.findall(r"^([A-Za-z-]+):(.*(?:\n[ \t].*)*)", paragraph, re.MULTILINE))
            if "license" not in fields:
                continue
            first, _, body = fields["license"].partition("\n")
            if "files" in fields:
                self.stanzas.append((fields["files"].split(), first.strip(),
                                     "\n".join(l.strip() for l in
                                               fields.get("copyright", "").strip().splitlines())))
            elif body.strip():
                text = "\n".join("" if l.strip() == "." else l[1:] if l.startswith(" ") else l
                                 for l in body.splitlines())
                self.texts[first.strip()] = text.strip("\n")

    def record(self, relative):
        found = None
        for patterns, licence, copyright_text in self.stanzas:
            if any(fnmatch.fnmatchcase(relative, p) for p in patterns):
                found = (licence, copyright_text)
        return found


def own_licence(path, root, dep5):
    """The licence of one of Qt's own files, the copyright lines that go with it and the text
    of that licence (None for the LGPL-3, told in Qt's block): from the file's SPDX line, else
    from Debian's record. Raises NoticeError where the program could not take the file or the
    notices would lack its licence's text."""
    relative = os.path.relpath(path, root)
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            head = f.read(4096)
    except OSError:
        head = ""
    spdx = SPDX.search(head)
    if spdx:
        expression = spdx.group(1).strip()
        alternatives = [a.strip("() ") for a in re.split(r"\s+OR\s+", expression)]
        licence = choose(alternatives, lambda a: a in ("LGPL-3.0-only", "LGPL-3.0-or-later"),
                         lambda a: a.startswith(("GPL-", "AGPL-")) or " WITH " in a)
        if licence is None:
            raise NoticeError(f"{relative}: under {expression}, none of which the program can take")
        copyright_lines = COPYRIGHT.findall(head)
        if licence == LGPL:
            return LGPL, copyright_lines, None, f"SPDX: {expression}"
        text_file = os.path.join(root, "LICENSES", licence + ".txt")
        if not os.path.isfile(text_file):
            raise NoticeError(f"{relative}: under {licence}, whose text Qt's source lacks "
                              f"(LICENSES/{licence}.txt)")
        return (licence, copyright_lines, (f"LICENSES/{licence}.txt", read_text(text_file)),
                f"SPDX: {expression}")
    record = dep5.record(relative)
    if record is None:
        raise NoticeError(f"{relative}: no SPDX line, and Debian's record of Qt names no licence "
                          "for it")
    expression, copyright_text = record
    alternatives = [a.strip() for a in re.split(r"\s+or\s+", expression)]
    licence = choose(alternatives, lambda a: a == "LGPL-3",
                     lambda a: a.startswith(("GPL", "AGPL")))
    if licence is None:
        raise NoticeError(f"{relative}: under {expression} (Debian's record of Qt), none of "
                          "which the program can take")
    copyright_lines = copyright_text.splitlines()
    if licence == LGPL:
        return LGPL, copyright_lines, None, f"debian/copyright: {expression}"
    if licence not in dep5.texts:
        raise NoticeError(f"{relative}: under {licence} (Debian's record of Qt), whose text "
                          "that record lacks")
    return (licence, copyright_lines, (f"debian/copyright, License: {licence}",
                                       dep5.texts[licence]),
            f"debian/copyright: {expression}")


def own_block(licence, files, root):
    """The notice of Qt's own files under a licence other than the LGPL-3."""
    names = sorted(files)
    archives = sorted({a for f in names for a in files[f]["archives"]})
    copyright_lines = sorted({c for f in names for c in files[f]["copyright"]})
    records = sorted({files[f]["record"] for f in names})
    source, text = files[names[0]]["text"]
    lines = [THIN, f"Qt's own files under {licence}", THIN,
             "Part of Qt, built into: " + ", ".join(archives),
             "Files: " + ", ".join(os.path.relpath(f, root) for f in names),
             f"Licence: {licence} (" + "; ".join(records) + ")"]
    if copyright_lines:
        lines += [""] + copyright_lines
    lines += ["", f"[{source}]", "", text.rstrip()]
    return "\n".join(lines) + "\n"


# --- Our own objects -------------------------------------------------------------------

def compiled_sources(compile_commands, own_inputs):
    """The source of each of our own objects that the link used, with the object's name, from
    the build's compile commands (CMAKE_EXPORT_COMPILE_COMMANDS): the objects it loaded, and
    the members it took from our own archives."""
    with open(compile_commands, encoding="utf-8") as f:
        commands = json.load(f)
    members = {m for used in own_inputs.values() for m in used}
    found = set()
    for command in commands:
        if "output" not in command:
            raise NoticeError(f"{compile_commands} names no object of {command.get('file')}: "
                              "it needs CMake 3.20 or later")
        output = os.path.realpath(os.path.join(command["directory"], command["output"]))
        name = os.path.basename(output)
        if output in own_inputs or name in members:
            found.add((os.path.realpath(os.path.join(command["directory"], command["file"])), name))
    return sorted(found)


TEMPLATE = re.compile(r"\.in\.(?:c|cc|cpp|cxx|h|hpp)$|\.(?:c|cc|cpp|cxx|h|hpp)\.in$")


def template_of(text, root):
    """The file of Qt's source that a generated file was configured from (CMake's
    configure_file, @VARIABLE@ or ${VARIABLE} replaced), or None."""
    def pattern(template):
        parts = re.split(r"(@\w+@|\$\{\w+\})", template.strip())
        return re.compile("".join(".*?" if i % 2 else re.escape(part)
                                  for i, part in enumerate(parts)), re.DOTALL)
    for folder, dirs, files in os.walk(root):
        dirs.sort()
        for name in sorted(files):
            if not TEMPLATE.search(name):
                continue
            path = os.path.join(folder, name)
            if pattern(read_text(path)).fullmatch(text.lstrip("\ufeff").strip()):
                return path
    return None


# --- Debian packages --------------------------------------------------------------------

def owning_package(path):
    for candidate in dict.fromkeys([path, os.path.realpath(path)]):
        done = subprocess.run(["dpkg-query", "-S", candidate], capture_output=True, text=True)
        if done.returncode == 0:
            # "pkg1, pkg2: /path": the first owner names it.
            return done.stdout.split(":")[0].split(",")[0].strip()
    return None


def package_version(package, field="${Version}"):
    done = subprocess.run(["dpkg-query", "-W", "-f=" + field, package],
                          capture_output=True, text=True, check=True)
    return done.stdout.strip()


# --- The notices ------------------------------------------------------------------------

def entry_title(entry, default):
    title = entry.get("Name", default)
    if entry.get("Version"):
        title += " " + str(entry["Version"])
    return title


def entry_block(attribution, archives, root):
    entry = attribution.entry
    lines = [THIN, entry_title(entry, attribution.id), THIN]
    lines.append("Part of Qt, built into: " + ", ".join(sorted(archives)))
    if entry.get("Homepage"):
        lines.append("Homepage: " + entry["Homepage"])
    licence = entry.get("License", "")
    if entry.get("LicenseId"):
        licence += f" ({entry['LicenseId']})"
    lines.append("Licence: " + licence)
    copyright_lines = entry.get("Copyright")
    if copyright_lines:
        if isinstance(copyright_lines, list):
            copyright_lines = "\n".join(copyright_lines)
        lines += ["", copyright_lines.strip()]
    texts = []
    for path in attribution.text_files():
        if not os.path.isfile(path):
            raise NoticeError(f"{attribution.id}: {path} is missing")
        texts += ["", f"[{os.path.relpath(path, root)}]", "", read_text(path).rstrip()]
    # A licence that asks the documentation for a credit in its own words gets it next to its
    # name: FreeType's (with the year of the version used, from the entry's copyright) and
    # the Independent JPEG Group's.
    text = "\n".join(texts)
    credits = re.findall(r"documentation must include a message stating:\s*\n((?:[ \t]+\S.*\n)+)",
                         text + "\n")
    years = re.findall(r"\b(?:19|20)\d\d\b", str(copyright_lines or ""))
    if years:
        credits += [credit.replace("<year>", max(years))
                    for credit in re.findall(r'"""\s*\n(.*?<year>.*?)\n\s*"""', text, re.DOTALL)]
    at = lines.index("") if "" in lines else len(lines)
    lines[at:at] = ["Credit: " + " ".join(credit.split()) for credit in credits]
    return "\n".join(lines + texts) + "\n"


def qt_copyright(root):
    """The copyright of Qt itself, from the Debian source's machine-readable record."""
    path = os.path.join(root, "debian", "copyright")
    if not os.path.isfile(path):
        return None
    for paragraph in re.split(r"\n\s*\n", read_text(path)):
        fields = re.findall(r"^([A-Za-z-]+):(.*(?:\n[ \t].*)*)", paragraph, re.MULTILINE)
        fields = {k.lower(): v for k, v in fields}
        if fields.get("files", "").split() == ["*"] and "copyright" in fields:
            return "\n".join(line.strip() for line in fields["copyright"].strip().splitlines())
    return None


def debian_source(root):
    """The Debian source package Qt was built from, as its changelog names it."""
    path = os.path.join(root, "debian", "changelog")
    if not os.path.isfile(path):
        return None
    match = re.match(r"(\S+) \(([^)]+)\)", read_text(path))
    return f"{match.group(1)} {match.group(2)}" if match else None


def licence_texts(root):
    texts = {}
    for name, candidates in (("LGPL-3", ["LICENSES/LGPL-3.0-only.txt", "LICENSE.LGPL3"]),
                             ("GPL-3", ["LICENSES/GPL-3.0-only.txt", "LICENSE.GPL3"])):
        for candidate in candidates:
            path = os.path.join(root, candidate)
            if os.path.isfile(path):
                texts[name] = read_text(path)
                break
        else:
            raise NoticeError(f"Qt's source in {root} carries no {name} text")
    return texts


# --- The inventory, for the bills of materials -----------------------------------------
# The same parts as the notices, as CycloneDX 1.6 components with the dependencies between
# them; cmake/bill-of-materials.py puts them into each download's record, with the program
# itself at the top. Each component that the notices tell carries the title they tell it by
# (coilmetra:notice), so that a check can hold the two lists against each other.

def spdx_packages(prefix):
    """Qt's own record of its build (sbom/qtbase-*.spdx, SPDX 2.3 tag-value): each package's
    version, supplier, download location, licence and external references, by name."""
    found = {}
    folder = os.path.join(prefix, "sbom")
    names = sorted(n for n in os.listdir(folder) if n.endswith(".spdx")) if os.path.isdir(folder) else []
    current = None
    for name in names[:1]:
        for line in read_text(os.path.join(folder, name)).splitlines():
            tag, _, value = line.partition(": ")
            if tag == "PackageName":
                current = found.setdefault(value.strip(), {"refs": []})
            elif tag in ("FileName", "SnippetSPDXID"):
                current = None
            elif current is not None and tag == "ExternalRef":
                current["refs"].append(value.split()[1:3])
            elif current is not None and tag in ("PackageVersion", "PackageSupplier",
                                                 "PackageDownloadLocation",
                                                 "PackageLicenseConcluded"):
                current.setdefault(tag, value.strip())
    return found


def bsi_properties(filename=None, executable=True):
    """The properties TR-03183-2 asks of each component (BSI's CycloneDX taxonomy)."""
    properties = []
    if filename:
        properties.append({"name": "bsi:component:filename", "value": filename})
    properties += [{"name": "bsi:component:executable",
                    "value": "executable" if executable else "non-executable"},
                   {"name": "bsi:component:archive", "value": "no archive"},
                   {"name": "bsi:component:structured", "value": "unstructured"}]
    return properties


def sha512(path):
    digest = hashlib.sha512()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def expression_of(licence):
    return [{"expression": licence, "acknowledgement": "concluded"}]


def taken_licence(expression):
    """Of a choice of licences (A OR B, no parentheses), the one the program takes, as the
    notices tell; any other expression as it is."""
    if "(" in expression or " OR " not in expression:
        return expression
    alternatives = [a.strip() for a in expression.split(" OR ")]
    return choose(alternatives, lambda a: a in ("LGPL-3.0-only", "LGPL-3.0-or-later"),
                  lambda a: a.startswith(("GPL-", "AGPL-")) or " WITH " in a) or expression


CODE = re.compile(r"\.(?:c|cc|cpp|cxx|h|hh|hpp|inc|hlsl|S|asm)$")


def make_inventory(model, qt_targets, entries, used, used_files, others, package_files, root,
                   qt_version):
    spdx = spdx_packages(model.prefix)
    qtbase = spdx.get("qtbase", {})

    def refs(record, kind):
        return [ref for k, ref in record.get("refs", []) if k == kind]

    def versioned(purls):
        return next((p for p in purls if "@" in p), None)

    # Where the source of every part of Qt is: Debian's source package, which the release set
    # carries in qt-source/.
    source_package = debian_source(root)
    source_refs = []
    if source_package:
        name, version = source_package.split(" ", 1)
        source_refs = [{"type": "source-distribution",
                        "url": f"qt-source/{name}_{version.split(':')[-1]}.dsc",
                        "comment": f"Debian's source package {source_package}"}]
    # Qt's maker as Qt's own record names it ("Organization: TheQtCompany").
    supplier = qtbase.get("PackageSupplier", "").partition(": ")[2].strip()
    qt_maker = {"url": [qtbase.get("PackageDownloadLocation", "https://www.qt.io/")]}
    if supplier:
        qt_maker["name"] = supplier
    components, dependencies = [], {}
    archive_ref = {}  # archive name -> bom-ref of the Qt module
    for target in sorted(qt_targets, key=lambda t: qt_targets[t][0]):
        artifact, _ = qt_targets[target]
        name = model.targets[target]["name"]
        ref = f"qt:{name}"
        archive = os.path.basename(artifact.rstrip("/"))
        archive_ref[archive] = ref
        record = spdx.get(name, {})
        licence = record.get("PackageLicenseConcluded", "")
        alternatives = [a.strip("() ") for a in re.split(r"\s+OR\s+", licence)] if licence else []
        taken = (LGPL if not alternatives or LGPL in alternatives else licence)
        component = {
            "type": "library", "bom-ref": ref, "group": "qtbase", "name": name,
            "version": record.get("PackageVersion", qt_version),
            "manufacturer": qt_maker, "licenses": expression_of(taken),
            "copyright": qt_copyright(root) or "",
            "description": f"Qt's {artifact}, linked into the program",
            "properties": bsi_properties(archive)}
        purl = versioned(refs(record, "purl")) or versioned(refs(qtbase, "purl"))
        cpe = (refs(record, "cpe23Type") or refs(qtbase, "cpe23Type") or [None])[0]
        if purl:
            component["purl"] = purl
        if cpe:
            component["cpe"] = cpe
        if source_refs:
            component["externalReferences"] = source_refs
        installed = os.path.join(model.prefix, artifact)
        if os.path.isfile(installed):
            component["hashes"] = [{"alg": "SHA-512", "content": sha512(installed)}]
        components.append(component)
        dependencies[ref] = set()

    for i in sorted(used, key=lambda i: entries[i].id):
        entry = entries[i].entry
        ref = f"qt-part:{entries[i].id}"
        version = str(entry.get("Version", ""))

        def resolved(value):
            # The placeholders that Qt's build fills in from the entry's version.
            value = value[0] if isinstance(value, list) and value else value
            if not isinstance(value, str) or not value:
                return None
            value = value.replace("$<VERSION>", version).replace(
                "$<VERSION_DASHED>", version.replace(".", "-"))
            if "$<" in value:
                raise NoticeError(f"{entries[i].id}: {value} holds a placeholder that Qt's "
                                  "build does not fill in")
            return value

        maker = entry.get("Homepage") or entry.get("DownloadLocation")
        copyright_text = entry.get("Copyright", "")
        if isinstance(copyright_text, list):
            copyright_text = "\n".join(copyright_text)
        component = {
            "type": "library", "bom-ref": ref, "name": entry.get("Name", entries[i].id),
            "version": version or qt_version,
            "manufacturer": {"url": [maker]} if maker else qt_maker,
            "licenses": (expression_of(taken_licence(entry["LicenseId"]))
                         if entry.get("LicenseId")
                         else [{"license": {"name": entry.get("License", "NOASSERTION"),
                                            "acknowledgement": "concluded"}}]),
            "copyright": copyright_text.strip(),
            "description": entry.get("Description", ""),
            "properties": bsi_properties(
                executable=any(CODE.search(f) for f in used_files.get(i, ())))
            + [{"name": "coilmetra:notice", "value": entry_title(entry, entries[i].id)},
               {"name": "coilmetra:qt-attribution", "value": entries[i].id}]}
        if not version:
            component["properties"].append(
                {"name": "coilmetra:version", "value": f"no version of its own: Qt {qt_version}'s"})
        if source_refs:
            component["externalReferences"] = source_refs
        if resolved(entry.get("PURL")):
            component["purl"] = resolved(entry.get("PURL"))
        if resolved(entry.get("CPE")):
            component["cpe"] = resolved(entry.get("CPE"))
        components.append(component)
        dependencies[ref] = set()
        for archive in used[i]:
            if archive in archive_ref:
                dependencies[archive_ref[archive]].add(ref)

    direct = set(archive_ref.values())
    for licence in sorted(others):
        for path in sorted(others[licence]):
            told = others[licence][path]
            relative = os.path.relpath(path, root).replace(os.sep, "/")
            ref = f"qt-file:{relative}"
            components.append({
                "type": "file", "bom-ref": ref, "group": "qtbase", "name": relative,
                "version": qt_version, "manufacturer": qt_maker,
                "licenses": expression_of(licence),
                "copyright": "\n".join(told["copyright"]),
                "description": "Qt's own file, compiled into " + ", ".join(sorted(told["archives"])),
                "hashes": [{"alg": "SHA-512", "content": sha512(path)}],
                "properties": bsi_properties(os.path.basename(path))
                + [{"name": "coilmetra:notice", "value": f"Qt's own files under {licence}"}]})
            if source_refs:
                components[-1]["externalReferences"] = source_refs
            dependencies[ref] = set()
            for archive in told["archives"]:
                if archive in archive_ref:
                    dependencies[archive_ref[archive]].add(ref)
                else:
                    direct.add(ref)  # compiled into our own objects

    distro = ""
    if os.path.isfile("/etc/os-release"):
        distro = dict(re.findall(r"^(\w+)=\"?([^\"\n]*)", read_text("/etc/os-release"),
                                 re.MULTILINE)).get("VERSION_CODENAME", "")
    for package in sorted(package_files):
        fields = dict(zip(("version", "arch", "maintainer", "source", "homepage"),
                          package_version(package, "${Version}\t${Architecture}\t${Maintainer}\t"
                                          "${source:Package}\t${Homepage}").split("\t")))
        ref = f"deb:{package}"
        copyright_file = f"/usr/share/doc/{package}/copyright"
        names = re.findall(r"^License:\s*(\S.*?)\s*$", read_text(copyright_file), re.MULTILINE)
        licences = sorted(set(names)) if read_text(copyright_file).startswith("Format:") else []
        maker = re.match(r"(.*?)\s*<([^>]+)>", fields["maintainer"])
        maker = ({"name": maker.group(1), "contact": [{"email": maker.group(2)}]} if maker
                 else {"name": fields["maintainer"]})
        files = []
        for path in sorted(package_files[package]):
            file_ref = f"{ref}:{os.path.basename(path)}"
            files.append({"type": "file", "bom-ref": file_ref, "name": os.path.basename(path),
                          "version": fields["version"], "manufacturer": maker,
                          "hashes": [{"alg": "SHA-512", "content": sha512(path)}],
                          "properties": bsi_properties(os.path.basename(path),
                                                       executable=not path.endswith(".ttf"))})
            dependencies[file_ref] = set()
        qualifiers = f"?arch={fields['arch']}" + (f"&distro={distro}" if distro else "")
        components.append({
            "type": "library" if any(not f["name"].endswith(".ttf") for f in files) else "data",
            "bom-ref": ref, "name": package, "version": fields["version"],
            "manufacturer": maker,
            "licenses": ([{"license": {"name": n, "acknowledgement": "concluded"}} for n in licences]
                         or [{"license": {"name": f"LicenseRef-Debian-{package}",
                                          "acknowledgement": "concluded",
                                          "url": f"file://{copyright_file}"}}]),
            "purl": f"pkg:deb/debian/{package}@{fields['version']}{qualifiers}",
            "description": f"Debian's package {package} (source {fields['source']})",
            "properties": bsi_properties(", ".join(f["name"] for f in files),
                                         executable=any(f["type"] == "file" and
                                                        not f["name"].endswith(".ttf")
                                                        for f in files))
            + [{"name": "coilmetra:notice", "value": f"Debian package {package} {fields['version']}"}],
            "components": files})
        if fields["homepage"]:
            components[-1]["externalReferences"] = [{"type": "website", "url": fields["homepage"]}]
        dependencies[ref] = set()
        direct.add(ref)
    return {"components": components,
            "dependencies": [{"ref": ref, "dependsOn": sorted(on)}
                             for ref, on in sorted(dependencies.items())],
            "direct": sorted(direct)}


def generate(args):
    # Notices of an earlier link must not outlive a failed one.
    for name in ("THIRD-PARTY-NOTICES.txt", "LGPL-3.txt", "GPL-3.txt", "components.json"):
        if os.path.exists(os.path.join(args.output, name)):
            os.remove(os.path.join(args.output, name))
    link_dir = os.path.realpath(args.link_dir)
    own = [os.path.realpath(d) for d in args.own]
    archives, objects = link_inputs(args.map, link_dir)
    model = QtModel(args.qt_prefix)
    root = os.path.normpath(model.source)
    if not os.path.isdir(root):
        raise NoticeError(f"The source this Qt was built from, {root}, whose records the "
                          "notices are made from, is gone")

    problems = []
    qt_targets = {}  # target id -> (installed file or folder, the members the link used)
    debian_inputs = []
    own_inputs = {}  # our own objects and archives -> the members the link used
    for path in sorted(set(archives) | objects):
        real = os.path.realpath(path)
        if any(real.startswith(d + os.sep) for d in own):
            own_inputs[real] = archives.get(path, set())
            continue
        target = model.target_of(real)
        if target is not None:
            artifact = os.path.relpath(real, model.prefix).replace(os.sep, "/")
            if "/objects-" in "/" + artifact:
                # An OBJECT library's files: name their folder.
                folder = artifact.split("/")
                at = next(i for i, p in enumerate(folder) if p.startswith("objects-"))
                artifact = "/".join(folder[:at + 2]) + "/"
            qt_targets.setdefault(target, (artifact, set()))[1].update(archives.get(path, ()))
            continue
        if os.path.relpath(real, model.prefix).split(os.sep)[0] != "..":
            problems.append(f"{path}: in the Qt prefix, but no library of the Qt build")
            continue
        debian_inputs.append(path)
    for embedded in args.embedded:
        debian_inputs.append(os.path.abspath(embedded))

    # Qt: which attribution entries cover the sources of each linked library.
    entries = attributions(root)
    assigned = {}
    for assignment in args.assign:
        relative, _, entry_id = assignment.partition("=")
        path = os.path.normpath(os.path.join(root, relative))
        # Another Qt may not have the file: then there is nothing to assign.
        if not os.path.exists(path):
            continue
        matches = [i for i, e in enumerate(entries) if e.id == entry_id]
        if not matches:
            raise NoticeError(f"--assign {assignment}: Qt's records have no entry {entry_id}")
        assigned[path] = matches
    dep5 = Dep5(os.path.join(root, "debian", "copyright"))
    used = {}  # entry index -> set of archive names
    used_files = {}  # entry index -> the files of it that the program takes
    others = {}  # licence -> {file: what it says} of Qt's own files not under the LGPL-3
    for target in sorted(qt_targets, key=lambda t: qt_targets[t][0]):
        artifact, members = qt_targets[target]
        name = os.path.basename(artifact.rstrip("/"))
        for path in sorted(with_included(model.sources(target, members), root)):
            covering = ([i for i, e in enumerate(entries) if e.covers(path)]
                        or assigned.get(path, []))
            for i in covering:
                used.setdefault(i, set()).add(name)
                used_files.setdefault(i, set()).add(path)
            if covering:
                continue
            if foreign(path, root):
                problems.append(f"{os.path.relpath(path, root)} (in {name}) is third-party "
                                "code that no qt_attribution.json covers")
                continue
            if not path.startswith(root + os.sep):
                continue
            try:
                licence, copyright_lines, text, record = own_licence(path, root, dep5)
            except NoticeError as error:
                problems.append(f"{error} (in {name})")
                continue
            if licence != LGPL:
                told = others.setdefault(licence, {}).setdefault(
                    path, {"archives": set(), "copyright": copyright_lines, "text": text,
                           "record": record})
                told["archives"].add(name)

    # Our own objects: those compiled from a file that carries a licence line were made from
    # a template of Qt's (qt_add_resources writes each resource's initialiser from
    # Qt6CoreResourceInit.in.cpp): they come under the template's licence, not ours.
    for source, object_name in compiled_sources(args.compile_commands, own_inputs):
        try:
            with open(source, encoding="utf-8", errors="replace") as f:
                text = f.read()
        except OSError:
            continue
        if not SPDX.search(text[:4096]):
            continue
        template = template_of(text, root)
        if template is None:
            problems.append(f"{source} (compiled into {object_name}) carries a licence line, "
                            "but is no file of ours and was made from no template of Qt's source")
            continue
        try:
            licence, copyright_lines, text_of, record = own_licence(template, root, dep5)
        except NoticeError as error:
            problems.append(f"{error} (in {object_name})")
            continue
        if licence != LGPL:
            told = others.setdefault(licence, {}).setdefault(
                template, {"archives": set(), "copyright": copyright_lines, "text": text_of,
                           "record": record})
            told["archives"].add(object_name)

    # Everything else: the Debian package that owns it.
    packages = {}  # package -> file names
    package_files = {}  # package -> the files themselves
    for path in debian_inputs:
        package = owning_package(path)
        if package is None or not os.path.isfile(f"/usr/share/doc/{package}/copyright"):
            problems.append(f"{path}: no Debian package with a copyright file owns it")
            continue
        packages.setdefault(package, set()).add(os.path.basename(path))
        package_files.setdefault(package, set()).add(os.path.realpath(path))

    if problems:
        raise NoticeError("Parts of the program without a notice:\n  " + "\n  ".join(problems))

    out = []
    out += [RULE, f"{args.program}: notices of the software built into it", RULE, ""]
    out.append(f"{args.program} is built with software made by others, listed here with its "
               "licence.\n")
    qt_files = sorted(artifact for artifact, _ in qt_targets.values())
    out += [RULE, f"Qt Base {args.qt_version}", RULE]
    out.append(f"{args.program} uses the Qt libraries (Qt Base {args.qt_version}), linked into "
               "the program\nfile; Qt and its use are covered by the GNU Lesser General "
               "Public License\nversion 3 (LGPL-3.txt), which adds permissions to the GNU "
               "General Public License\nversion 3 (GPL-3.txt).")
    source_package = debian_source(root)
    relink = f"{args.program}-{args.program_version}-win64-relink.zip"
    out.append("\nQt's complete source is built"
               + (f" from Debian's source package {source_package}" if source_package else "")
               + ".\nLICENSE.txt (section 5) offers it in writing, with the relinking kit "
               + f"{relink},\nwhich links the program again with a changed Qt; the release "
               "set carries both\n(its folder qt-source/).")
    libraries = sorted(re.sub(r"^lib/libQt6(.*)\.a$", r"Qt\1", f)
                       for f in qt_files if f.startswith("lib/lib"))
    plugins = sorted(re.sub(r"^plugins/.*/lib(.*)\.a$", r"\1", f)
                     for f in qt_files if f.startswith("plugins/") and f.endswith(".a"))
    out += ["", "Libraries: " + ", ".join(libraries), "Plugins: " + ", ".join(plugins),
            "Files: " + ", ".join(qt_files)]
    copyright_text = qt_copyright(root)
    if copyright_text:
        out += ["", "Copyright: " + copyright_text]
    out.append("")
    for licence in sorted(others):
        out.append(own_block(licence, others[licence], root))
    blocks = sorted((entries[i].id, entry_block(entries[i], archives_of, root))
                    for i, archives_of in used.items())
    if blocks:
        out += [RULE, "Third-party parts of Qt", RULE]
        out += [block for _, block in blocks]

    # Packages with the same copyright file (the GCC ones) are told once.
    by_text = {}
    for package in sorted(packages):
        text = read_text(f"/usr/share/doc/{package}/copyright")
        key = hashlib.sha256(text.encode()).hexdigest()
        by_text.setdefault(key, (text, []))[1].append(package)
    out += [RULE, "Parts from Debian packages (the compiler's runtime, the fonts)",
            RULE]
    for text, names in sorted(by_text.values(), key=lambda v: v[1]):
        out.append(THIN)
        for package in names:
            files = ", ".join(sorted(packages[package]))
            out.append(f"Debian package {package} {package_version(package)}: {files}")
        out += [THIN, "", text.rstrip(), ""]

    os.makedirs(args.output, exist_ok=True)
    texts = licence_texts(root)
    inventory = make_inventory(model, qt_targets, entries, used, used_files, others,
                               package_files, root, args.qt_version)
    files = {"THIRD-PARTY-NOTICES.txt": "\n".join(out).rstrip() + "\n",
             "LGPL-3.txt": texts["LGPL-3"], "GPL-3.txt": texts["GPL-3"]}
    with open(os.path.join(args.output, "components.json"), "w", encoding="utf-8") as f:
        json.dump(inventory, f, indent=1, sort_keys=True, ensure_ascii=False)
        f.write("\n")
    for name, text in files.items():
        # CRLF, and a byte-order mark where there is more than ASCII, for Notepad on older
        # Windows.
        encoding = "utf-8" if text.isascii() else "utf-8-sig"
        with open(os.path.join(args.output, name), "w", encoding=encoding, newline="\r\n") as f:
            f.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--map", required=True, help="GNU ld map file of the program's link")
    parser.add_argument("--link-dir", default=".", help="folder the link ran in")
    parser.add_argument("--own", action="append", default=[],
                        help="folder whose files are the program's own (repeatable)")
    parser.add_argument("--qt-prefix", required=True, help="the Qt the program was linked with")
    parser.add_argument("--qt-version", required=True)
    parser.add_argument("--compile-commands", required=True,
                        help="the build's compile_commands.json, which tells what each of our "
                             "own objects was compiled from")
    parser.add_argument("--embedded", action="append", default=[],
                        help="a file built into the program, such as a font (repeatable)")
    parser.add_argument("--assign", action="append", default=[], metavar="FILE=ID",
                        help="a file of Qt's source (relative to it) that its records leave "
                             "out, and the Id of the entry it belongs to (repeatable)")
    parser.add_argument("--program", default="Coilmetra")
    parser.add_argument("--program-version", required=True,
                        help="the version as the release's file names spell it")
    parser.add_argument("--output", required=True, help="folder to write the notices to")
    args = parser.parse_args()
    try:
        generate(args)
    except NoticeError as error:
        print(f"windows-notices: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
