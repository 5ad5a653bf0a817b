#!/usr/bin/python3
"""Turns the sources under assets/ into the game's packaged files."""

import argparse
import fnmatch
import importlib
import sys
from pathlib import Path

from assetbuild import jobs

PROJECT = Path(__file__).resolve().parent.parent

# Each folder of assets/ has a module of its name, whose collect(folder) yields the jobs.
KINDS = sorted(folder.name for folder in (PROJECT / "assets").iterdir() if folder.is_dir())


def collect(kinds, only=None):
    """The jobs of those kinds, or of those whose name matches the pattern `only`."""
    return [
        job
        for kind in kinds
        for job in importlib.import_module(f"assetbuild.{kind}").collect(PROJECT / "assets" / kind)
        if not only or fnmatch.fnmatchcase(job.name, only)
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="folder for the packaged files")
    parser.add_argument("--kind", choices=KINDS, action="append", help="build only this kind")
    parser.add_argument("--only", metavar="PATTERN", help="build only the files whose name matches")
    parser.add_argument("--cache", type=Path, help="folder of what was made before (by default beside the output)")
    parser.add_argument("--jobs", type=int, help="files made at once (by default as many as the build's jobs)")
    options = parser.parse_args()
    cache = options.cache or options.output.parent / "asset-cache"

    try:
        wanted = collect(options.kind or KINDS, options.only)
        made = jobs.run(wanted, options.output, cache, options.jobs)
    except jobs.AssetError as error:
        sys.exit(f"assets: {error}")
    if not options.kind and not options.only:
        jobs.remove_others(wanted, options.output)
    print(f"assets: {len(wanted)} files, {made} made anew")


if __name__ == "__main__":
    main()
