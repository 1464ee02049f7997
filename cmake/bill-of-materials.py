#!/usr/bin/env python3
"""Writes the bill of materials of a download of the release, in CycloneDX 1.6 JSON.

  windows: the zip or the installer of the Windows program. The program itself, Coilmetra.exe
           as it ships (signed when the release is), is the record's component; what is built
           into it comes from the inventory that the notices generator writes beside
           THIRD-PARTY-NOTICES.txt (components.json), so the two name the same parts. Every
           other file of the download is a component too, and the installer's record names
           the parts of NSIS it carries (the inventory of cmake/installer-notices.py).
  deb:     a Debian package: the package, with its program file, and the packages it depends
           on at run time, as pkg:deb/debian PURLs with the versions installed where it was
           built, which are the versions it was built against.

Each record holds what Germany's BSI TR-03183-2 asks of one: the maker's contact (from
cmake/Company.cmake), a timestamp (the sources' date, SOURCE_DATE_EPOCH, so that the same
commit gives the same bytes), and for each component its maker, name, version, licence, file
name, SHA-512 and executable, archive and structured properties (BSI's CycloneDX taxonomy).
"""

import argparse
import hashlib
import json
import os
import re
import subprocess
import sys
import time
import uuid
import zipfile

COMPANY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Company.cmake")


class BomError(Exception):
    pass


def company():
    """The maker, as cmake/Company.cmake sets it."""
    with open(COMPANY, encoding="utf-8") as f:
        values = dict(re.findall(r'^set\((COILMETRA_\w+) "([^"]*)"\)', f.read(), re.MULTILINE))
    return {"name": values["COILMETRA_COMPANY_NAME"],
            "url": [values["COILMETRA_COMPANY_WEBSITE"]],
            "contact": [{"name": values["COILMETRA_COMPANY_NAME"],
                         "email": values["COILMETRA_COMPANY_EMAIL"]}]}


def sha512(data):
    return hashlib.sha512(data).hexdigest()


def properties(filename, executable, archive=False, structured=False):
    return [{"name": "bsi:component:filename", "value": filename},
            {"name": "bsi:component:executable",
             "value": "executable" if executable else "non-executable"},
            {"name": "bsi:component:archive", "value": "archive" if archive else "no archive"},
            {"name": "bsi:component:structured",
             "value": "structured" if structured else "unstructured"}]


def timestamp():
    epoch = os.environ.get("SOURCE_DATE_EPOCH")
    if not epoch:
        raise BomError("SOURCE_DATE_EPOCH is not set: the record is dated by the sources")
    return time.strftime("%Y-%m-%dT%H:%M:%SZ", time.gmtime(int(epoch)))


def document(name, maker, root, components, dependencies):
    """The record: its serial number is made from the download's name, so that it is the
    same for the same download wherever it is made."""
    refs = list(bom_refs(root)) + [ref for c in components for ref in bom_refs(c)]
    given = {d["ref"] for d in dependencies}
    dependencies = dependencies + [{"ref": ref, "dependsOn": []} for ref in refs
                                   if ref not in given]
    return {
        "$schema": "http://cyclonedx.org/schema/bom-1.6.schema.json",
        "bomFormat": "CycloneDX", "specVersion": "1.6",
        "serialNumber": "urn:uuid:" + str(uuid.uuid5(uuid.NAMESPACE_URL, maker["url"][0] + name)),
        "version": 1,
        "metadata": {
            "timestamp": timestamp(),
            "lifecycles": [{"phase": "build"}],
            "tools": {"components": [{"type": "application", "name": os.path.basename(__file__),
                                      "group": "coilmetra", "version": root["version"],
                                      "manufacturer": maker}]},
            "manufacturer": maker, "supplier": maker,
            "component": root,
            "properties": [{"name": "coilmetra:download", "value": name}]},
        "components": components,
        "dependencies": sorted(dependencies, key=lambda d: d["ref"]),
        # Every dependency the link and the packages have is stated.
        "compositions": [{"aggregate": "complete", "dependencies": sorted(refs)}],
    }


def bom_refs(component):
    yield component["bom-ref"]
    for inner in component.get("components", []):
        yield from bom_refs(inner)


def ours(maker):
    return [{"license": {"name": "LicenseRef-Coilmetra", "acknowledgement": "concluded",
                         "url": maker["url"][0]}}]


def debian_licences(package):
    """The licences that Debian's copyright file of a package names: the License fields of a
    machine-readable one (DEP-5), else a reference to the file."""
    path = f"/usr/share/doc/{package}/copyright"
    text = ""
    if os.path.isfile(path):
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
    names = sorted(set(re.findall(r"^License:\s*(\S.*?)\s*$", text, re.MULTILINE)))
    if text.startswith("Format:") and names:
        return [{"license": {"name": n, "acknowledgement": "concluded"}} for n in names]
    return [{"license": {"name": f"LicenseRef-Debian-{package}", "acknowledgement": "concluded",
                         "url": f"file://{path}"}}]


def download(ref, name, version, maker, data, filename, **extra):
    """The record's root: what the customer downloads, made by us, with where to report a
    flaw in it."""
    return {
        "type": "application", "bom-ref": ref, "name": name, "version": version,
        "manufacturer": maker, "supplier": maker, "licenses": ours(maker),
        "copyright": f"Copyright (c) {maker['name']} All rights reserved.",
        **extra,
        "hashes": [{"alg": "SHA-512", "content": sha512(data)}],
        "externalReferences": [
            {"type": "distribution", "url": filename,
             "hashes": [{"alg": "SHA-512", "content": sha512(data)}]},
            {"type": "website", "url": maker["url"][0]},
            {"type": "security-contact", "url": "mailto:" + maker["contact"][0]["email"]}]}


def program(version, maker, data, filename):
    return {**download("coilmetra", "Coilmetra", version, maker, data, filename),
            "properties": properties(filename, executable=True)}


def file_component(name, data, maker, version, executable=False):
    return {"type": "file", "bom-ref": "file:" + name, "name": name, "version": version,
            "manufacturer": maker, "hashes": [{"alg": "SHA-512", "content": sha512(data)}],
            "properties": properties(os.path.basename(name), executable)}


def windows(args):
    maker = company()
    with open(args.components, encoding="utf-8") as f:
        inventory = json.load(f)
    download = os.path.basename(args.download)
    with open(args.download, "rb") as f:
        download_data = f.read()
    # The files of the download, by their path in the program's folder.
    files = {}
    if zipfile.is_zipfile(args.download):
        with zipfile.ZipFile(args.download) as z:
            for info in sorted(z.infolist(), key=lambda i: i.filename):
                if not info.is_dir():
                    files[info.filename.split("/", 1)[1]] = z.read(info)
        archive = {"type": "file", "bom-ref": "download", "name": download,
                   "version": args.version, "manufacturer": maker,
                   "hashes": [{"alg": "SHA-512", "content": sha512(download_data)}],
                   "properties": properties(download, False, archive=True, structured=True)}
    else:
        if not args.folder:
            raise BomError(f"{download} is no zip: give the folder it installs (--folder)")
        for top, _, names in os.walk(args.folder):
            for name in names:
                path = os.path.join(top, name)
                with open(path, "rb") as f:
                    files[os.path.relpath(path, args.folder).replace(os.sep, "/")] = f.read()
        archive = {"type": "application", "bom-ref": "download", "name": download,
                   "version": args.version, "manufacturer": maker, "licenses": ours(maker),
                   "hashes": [{"alg": "SHA-512", "content": sha512(download_data)}],
                   "properties": properties(download, True, archive=True)}
    if "Coilmetra.exe" not in files:
        raise BomError(f"{download} carries no Coilmetra.exe")
    root = program(args.version, maker, files.pop("Coilmetra.exe"), "Coilmetra.exe")
    components = [archive] + inventory["components"]
    dependencies = list(inventory["dependencies"])
    dependencies.append({"ref": "coilmetra", "dependsOn": inventory["direct"]})
    contained = ["coilmetra"]
    for name in sorted(files):
        components.append(file_component(name, files[name], maker, args.version))
        contained.append("file:" + name)
    nsis = []
    if args.installer_components:
        with open(args.installer_components, encoding="utf-8") as f:
            installer = json.load(f)
        components += installer["components"]
        nsis = [c["bom-ref"] for c in installer["components"]]
    dependencies.append({"ref": "download", "dependsOn": sorted(contained + nsis)})
    return document(download, maker, root, components, dependencies)


def dpkg_field(deb, field):
    done = subprocess.run(["dpkg-deb", "-f", deb, field], capture_output=True, text=True,
                          check=True)
    return done.stdout.strip()


def installed(package):
    done = subprocess.run(["dpkg-query", "-W", "-f=${db:Status-Status}\t${Version}\t"
                           "${Architecture}\t${Maintainer}", package], capture_output=True, text=True)
    fields = done.stdout.strip().split("\t")
    if done.returncode != 0 or fields[0] != "installed":
        return None
    return fields[1:]


def carries_code(package):
    """Whether an installed package brings programs or shared libraries."""
    listed = subprocess.run(["dpkg-query", "-L", package], capture_output=True, text=True).stdout
    return any(re.search(r"/(?:s?bin/[^/]+|lib[^/]*/.*\.so(?:\.[\d.]+)?)$", line)
               for line in listed.splitlines())


def satisfies(version, relation, wanted):
    if not relation:
        return True
    operator = {"<<": "lt", "<=": "le", "=": "eq", ">=": "ge", ">>": "gt"}[relation]
    return subprocess.run(["dpkg", "--compare-versions", version, operator, wanted]).returncode == 0


def deb(args):
    maker = company()
    name = os.path.basename(args.download)
    with open(args.download, "rb") as f:
        data = f.read()
    package = dpkg_field(args.download, "Package")
    version = dpkg_field(args.download, "Version")
    arch = dpkg_field(args.download, "Architecture")
    codename = args.codename
    # The program file inside the package, as it is installed.
    done = subprocess.run(["dpkg-deb", "--fsys-tarfile", args.download], capture_output=True,
                          check=True)
    program_data = subprocess.run(["tar", "-xOf", "-", f"./usr/bin/{package}"],
                                  input=done.stdout, capture_output=True, check=True).stdout
    root = {
        **download("package", package, version, maker, data, name,
                   purl=f"pkg:deb/debian/{package}@{version}?arch={arch}&distro={codename}"),
        "properties": properties(name, False, archive=True, structured=True),
        "components": [{
            "type": "application", "bom-ref": "program", "name": f"/usr/bin/{package}",
            "version": version, "manufacturer": maker, "licenses": ours(maker),
            "hashes": [{"alg": "SHA-512", "content": sha512(program_data)}],
            "properties": properties(package, True)}]}
    components, direct = [], []
    for relation in ("Pre-Depends", "Depends"):
        for clause in filter(None, (c.strip() for c in dpkg_field(args.download, relation).split(","))):
            # Of alternatives (a | b), the one installed where the package was built.
            for alternative in clause.split("|"):
                dependency = re.match(r"\s*([a-z0-9][a-z0-9+.-]*)(?::\w+)?\s*"
                                      r"(?:\(\s*(<<|<=|=|>=|>>)\s*([^)\s]+)\s*\))?", alternative)
                found = installed(dependency.group(1))
                if found and satisfies(found[0], dependency.group(2), dependency.group(3)):
                    break
            else:
                raise BomError(f"{name} depends on {clause}, and none of it is installed here")
            dep_name = dependency.group(1)
            dep_version, dep_arch, dep_maintainer = found
            maintainer = re.match(r"(.*?)\s*<([^>]+)>", dep_maintainer)
            ref = f"deb:{dep_name}"
            if ref in direct:
                continue
            direct.append(ref)
            components.append({
                "type": "library", "bom-ref": ref, "name": dep_name, "version": dep_version,
                "manufacturer": ({"name": maintainer.group(1),
                                  "contact": [{"email": maintainer.group(2)}]}
                                 if maintainer else {"name": dep_maintainer}),
                "licenses": debian_licences(dep_name),
                "purl": f"pkg:deb/debian/{dep_name}@{dep_version}?arch={dep_arch}&distro={codename}",
                "description": f"{relation}: {clause}",
                "properties": properties(
                    f"{dep_name}_{dep_version.split(':')[-1]}_{dep_arch}.deb",
                    executable=carries_code(dep_name), archive=True, structured=True)
                + [{"name": "coilmetra:relation", "value": f"{relation}: {clause}"}]})
    dependencies = [{"ref": "package", "dependsOn": sorted(direct + ["program"])}]
    return document(name, maker, root, components, dependencies)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("kind", choices=("windows", "deb"))
    parser.add_argument("--download", required=True, help="the zip, installer or .deb")
    parser.add_argument("--version", help="the version as the file names spell it (windows)")
    parser.add_argument("--components", help="the inventory of the notices (windows)")
    parser.add_argument("--folder", help="what the installer installs, as it was packed")
    parser.add_argument("--installer-components", help="the inventory of NSIS's parts")
    parser.add_argument("--codename", help="the Debian release the package is for (deb)")
    parser.add_argument("--output", required=True)
    args = parser.parse_args()
    try:
        if args.kind == "windows":
            if not args.components or not args.version:
                raise BomError("windows needs --components and --version")
            record = windows(args)
        else:
            if not args.codename:
                raise BomError("deb needs --codename")
            record = deb(args)
    except (BomError, OSError, subprocess.CalledProcessError) as error:
        print(f"bill-of-materials: {error}", file=sys.stderr)
        return 1
    with open(args.output, "w", encoding="utf-8") as f:
        json.dump(record, f, indent=1, ensure_ascii=False)
        f.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
