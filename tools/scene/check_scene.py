#!/usr/bin/env python3
"""Checks that a committed scene file is what its generator writes now.

    python3 tools/scene/check_scene.py --work BUILD/scenes/NAME GENERATOR SCENE

Both paths are relative to the source tree (the working directory). The
generator runs on a copy of the scene's folder and of tools/scene/ inside the
work folder, so the source tree is never written, whichever way the generator
writes: to the path given on its command line, beside itself, or to stdout.
Exit 0 when the bytes match; otherwise a line naming the scene and the
command that regenerates it, and exit 1.
"""
import argparse
import os
import shutil
import subprocess
import sys


def regenerate(work, generator, scene):
    """Runs the generator on a copy; returns (bytes written, how it wrote them, error)."""
    if os.path.isdir(work):
        shutil.rmtree(work)
    folder = os.path.dirname(scene)
    shutil.copytree(folder, os.path.join(work, folder), ignore=shutil.ignore_patterns("__pycache__", "build"))
    tools = os.path.join("tools", "scene")
    if not os.path.normpath(folder).startswith(tools):
        shutil.copytree(tools, os.path.join(work, tools), ignore=shutil.ignore_patterns("__pycache__"))
    in_place = os.path.join(work, scene)
    os.remove(in_place)
    out = os.path.join(work, "written.scn")
    gen = os.path.join(work, generator)
    run = subprocess.run([sys.executable, os.path.abspath(gen), os.path.abspath(out)], cwd=os.path.dirname(gen),
                         capture_output=True, timeout=120)
    if run.returncode != 0:
        return None, None, run.stderr.decode(errors="replace").strip() or f"exit code {run.returncode}"
    for path, how in ((out, "argument"), (in_place, "in place")):
        if os.path.exists(path):
            with open(path, "rb") as f:
                return f.read(), how, None
    if run.stdout:
        return run.stdout, "stdout", None
    return None, None, "it wrote nothing"


def command(generator, scene, how):
    if how == "argument":
        return f"python3 {generator} {scene}"
    if how == "stdout":
        return f"python3 {generator} > {scene}"
    return f"python3 {generator}"


def first_difference(a, b):
    la, lb = a.decode(errors="replace").splitlines(), b.decode(errors="replace").splitlines()
    for i, (x, y) in enumerate(zip(la, lb)):
        if x != y:
            return f"line {i + 1} differs"
    return f"the committed file has {len(la)} lines, the generator writes {len(lb)}"


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--work", required=True)
    ap.add_argument("generator")
    ap.add_argument("scene")
    a = ap.parse_args(argv)
    for path in (a.generator, a.scene):
        if not os.path.isfile(path):
            print(f"{path}: no such file (run from the source tree)")
            return 1
    written, how, error = regenerate(a.work, a.generator, a.scene)
    if error:
        print(f"{a.generator} failed: {error}")
        return 1
    with open(a.scene, "rb") as f:
        committed = f.read()
    if written == committed:
        print(f"{a.scene} is what {a.generator} writes")
        return 0
    print(f"{a.scene} is not what {a.generator} writes ({first_difference(committed, written)}); "
          f"regenerate it with: {command(a.generator, a.scene, how)}")
    return 1


if __name__ == "__main__":
    sys.exit(main())
