"""Runs asset jobs in parallel, and only those whose recipe has not been made before."""

import filecmp
import hashlib
import os
import shutil
import subprocess
import tempfile
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class AssetError(Exception):
    """A fault in the sources, told to the person who builds."""


@dataclass(frozen=True)
class Job:
    name: str  # of the packaged file
    recipe: bytes  # everything that the result depends on
    make: Callable[[Path], None]  # writes the file, into a scratch folder of its own


def verbatim(name, content):
    """A job whose bytes are known already."""
    return Job(name, content, lambda path: path.write_bytes(content))


def command(*words, stdin=None):
    """Runs a program and returns what it printed."""
    try:
        done = subprocess.run([str(word) for word in words], input=stdin, capture_output=True, check=False)
    except FileNotFoundError as error:
        raise AssetError(f"{words[0]} is not installed") from error
    if done.returncode != 0:
        raise AssetError(f"{words[0]} failed: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def run(jobs, output, cache):
    """Brings the output folder up to date. Returns how many files had to be made."""
    twice = [name for name, count in Counter(job.name for job in jobs).items() if count > 1]
    if twice:
        raise AssetError(f"more than one source for {', '.join(twice)}")
    output.mkdir(parents=True, exist_ok=True)
    cache.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return sum(pool.map(lambda job: _deliver(job, output, cache), jobs))


def remove_others(jobs, output):
    """Deletes packaged files whose source is gone, so that nothing leans on them unnoticed."""
    names = {job.name for job in jobs}
    for path in output.iterdir():
        if path.name not in names:
            path.unlink()


def _deliver(job, output, cache):
    suffix = Path(job.name).suffix
    cached = cache / (hashlib.sha256(job.recipe).hexdigest() + suffix)
    is_new = not cached.exists()
    if is_new:
        with tempfile.TemporaryDirectory(dir=cache) as scratch:
            result = Path(scratch) / f"result{suffix}"
            try:
                job.make(result)
            except AssetError as error:
                raise AssetError(f"{job.name}: {error}") from error
            result.replace(cached)
    packaged = output / job.name
    if not packaged.exists() or not filecmp.cmp(cached, packaged):
        shutil.copy2(cached, packaged)
    return is_new
