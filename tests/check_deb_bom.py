#!/usr/bin/env python3
"""The bill of materials of a Debian package, made for a small package of the test's own: each
package it depends on, at the version installed here (of alternatives, the first installed one
that the relation allows), as a pkg:deb/debian PURL; a dependency that nothing installed
satisfies fails.

Usage: check_deb_bom.py <bill-of-materials.py>
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_boms  # noqa: E402

GENERATOR = None


def installed_version(package):
    return subprocess.run(["dpkg-query", "-W", "-f=${Version}", package], capture_output=True,
                          text=True, check=True).stdout


def make_deb(folder, depends):
    root = os.path.join(folder, "root")
    os.makedirs(os.path.join(root, "DEBIAN"))
    os.makedirs(os.path.join(root, "usr", "bin"))
    with open(os.path.join(root, "usr", "bin", "fixture"), "w") as f:
        f.write("#!/bin/sh\n")
    with open(os.path.join(root, "DEBIAN", "control"), "w") as f:
        f.write(f"Package: fixture\nVersion: 1.0~deb99u1\nArchitecture: all\n"
                f"Maintainer: Fixture <fixture@example.com>\nDepends: {depends}\n"
                "Description: a fixture\n a fixture\n")
    deb = os.path.join(folder, "public", "fixture_1.0~deb99u1_all.deb")
    os.makedirs(os.path.dirname(deb))
    subprocess.run(["dpkg-deb", "--root-owner-group", "-b", root, deb], capture_output=True,
                   check=True)
    return deb


def run(folder, depends):
    deb = make_deb(folder, depends)
    record = deb[:-len(".deb")] + ".cdx.json"
    done = subprocess.run([sys.executable, GENERATOR, "deb", "--download", deb, "--codename",
                           "fixture", "--output", record], capture_output=True, text=True,
                          env={**os.environ, "SOURCE_DATE_EPOCH": "1800000000"})
    bom = None
    if done.returncode == 0:
        with open(record, encoding="utf-8") as f:
            bom = json.load(f)
    return done, bom, os.path.dirname(deb)


class DebianRecord(unittest.TestCase):
    def test_dependencies(self):
        dpkg = installed_version("dpkg")
        with tempfile.TemporaryDirectory() as tmp:
            # The first alternative is too old here, the second is installed.
            done, bom, folder = run(tmp, f"dpkg (>= {dpkg}), dpkg (>> {dpkg}) | libc-bin")
            self.assertEqual(done.returncode, 0, done.stderr)
            self.assertEqual(check_boms.required_fields(bom), [])
            self.assertEqual(check_boms.describes(bom, folder), [])
            purls = sorted(c["purl"].split("?")[0] for c in bom["components"])
            self.assertEqual(purls, [f"pkg:deb/debian/dpkg@{dpkg}",
                                     f"pkg:deb/debian/libc-bin@{installed_version('libc-bin')}"])
            self.assertEqual(bom["metadata"]["component"]["purl"],
                             "pkg:deb/debian/fixture@1.0~deb99u1?arch=all&distro=fixture")

    def test_unsatisfied(self):
        with tempfile.TemporaryDirectory() as tmp:
            done, bom, _ = run(tmp, "dpkg (>= 99:0) | no-such-package-here")
            self.assertNotEqual(done.returncode, 0)
            self.assertIn("none of it is installed here", done.stderr)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("generator", metavar="bill-of-materials.py",
                        help="the generator of bills of materials under test")
    GENERATOR = parser.parse_args().generator
    unittest.main(argv=sys.argv[:1], verbosity=2)
