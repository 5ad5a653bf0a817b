"""Runs asset jobs in parallel, and only those whose recipe has not been made before."""

import filecmp
import functools
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


JOBS_OPTION = re.compile(r"(?:^| )-j ?(\d+)")


class AssetError(Exception):
    """A fault in the sources, told to the person who builds."""


@dataclass(frozen=True)
class Job:
    name: str  # of the packaged file
    recipe: bytes  # everything that the result depends on
    make: Callable[[Path], None]  # writes the file, into a scratch folder of its own
    tools: tuple[str, ...] = ()  # the programs it is made with, whose versions are part of the recipe


def verbatim(name, content):
    """A job whose bytes are known already."""
    return Job(name, content, lambda path: path.write_bytes(content))


def code(*makers):
    """The source of the modules that define the functions which make a file, to be part of its recipe: a change to
    one of them makes the file again. A job whose bytes are known already needs none, since the code that worked them
    out runs on every build."""
    modules = dict.fromkeys(sys.modules[maker.__module__] for maker in makers)
    return b"".join(_source(module.__file__) for module in modules)


@functools.cache
def _source(path):
    return Path(path).read_bytes()


def command(*words, stdin=None):
    """Runs a program and returns what it printed."""
    try:
        done = subprocess.run([str(word) for word in words], input=stdin, capture_output=True, check=False)
    except FileNotFoundError as error:
        raise AssetError(f"{words[0]} is not installed") from error
    if done.returncode != 0:
        raise AssetError(f"{words[0]} failed: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def run(jobs, output, cache, at_once=None):
    """Brings the output folder up to date, making at most `at_once` files at a time (by default as many as the
    build runs). Returns how many files had to be made."""
    twice = [name for name, count in Counter(job.name for job in jobs).items() if count > 1]
    if twice:
        raise AssetError(f"more than one source for {', '.join(twice)}")
    output.mkdir(parents=True, exist_ok=True)
    cache.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(at_once or build_jobs()) as pool:
        return sum(pool.map(lambda job: _deliver(job, output, cache), jobs))


def build_jobs(environment=os.environ, process=None):
    """How many jobs the build that runs us was given. Make tells its children in MAKEFLAGS; Ninja tells nobody,
    so the -j of its command line is read; cmake --build hands its level on to either of them."""
    given = JOBS_OPTION.search(environment.get("MAKEFLAGS", ""))
    process = os.getppid() if process is None else process
    while given is None and process > 1:
        words = _command_line(process)
        if words and Path(words[0]).name in ("ninja", "make", "gmake"):
            given = JOBS_OPTION.search(" ".join(words[1:])) or False
        process = _parent(process)
    if given:
        return max(1, int(given[1]))
    level = environment.get("CMAKE_BUILD_PARALLEL_LEVEL", "")
    return max(1, int(level)) if level.isdigit() else len(os.sched_getaffinity(0))


def _command_line(process):
    try:
        return Path(f"/proc/{process}/cmdline").read_bytes().decode(errors="replace").split("\0")
    except OSError:
        return None


def _parent(process):
    try:
        return int(Path(f"/proc/{process}/stat").read_text().rpartition(")")[2].split()[1])
    except (OSError, IndexError, ValueError):
        return 0


@functools.cache
def version(program):
    """What names a program's release, and with it the build of its package where a package manager knows it."""
    path = shutil.which(program)
    if path is None:
        raise AssetError(f"{program} is not installed")
    said = subprocess.run([path, "--version"], capture_output=True, check=False, stdin=subprocess.DEVNULL)
    words = [(said.stdout + said.stderr).decode(errors="replace").strip().partition("\n")[0]]
    if shutil.which("dpkg-query") is None:
        return words[0]
    owner = subprocess.run(["dpkg-query", "--search", os.path.realpath(path)], capture_output=True, check=False)
    if owner.returncode == 0 and b":" in owner.stdout:
        package = owner.stdout.decode().partition(":")[0]
        installed = subprocess.run(["dpkg-query", "--show", "--showformat=${Version}", package],
                                   capture_output=True, check=False)
        words.append(f"{package} {installed.stdout.decode()}")
    return " ".join(words)


def remove_others(jobs, output):
    """Deletes packaged files whose source is gone, so that nothing leans on them unnoticed."""
    names = {job.name for job in jobs}
    for path in output.iterdir():
        if path.name not in names:
            path.unlink()


def cached_name(job):
    """The name of what the job makes, in the cache: the same recipe made by the same programs has the same name."""
    tools = "".join(f"{tool}: {version(tool)}\n" for tool in job.tools).encode()
    return hashlib.sha256(tools + job.recipe).hexdigest() + Path(job.name).suffix


def _deliver(job, output, cache):
    suffix = Path(job.name).suffix
    cached = cache / cached_name(job)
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
