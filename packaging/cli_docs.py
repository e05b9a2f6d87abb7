#!/usr/bin/env python3
"""Writes the manual page and the shell completions of zolvane-dive from its --help text.

usage: cli_docs.py PROGRAM VERSION OUTPUT-FOLDER
  writes zolvane-dive.1, zolvane-dive.bash and _zolvane-dive from PROGRAM --help

The help text is the one source: an option line begins with two spaces and a '-' (or six
spaces and '--'), its description starts after a run of two or more spaces, and deeper
indented lines continue it; a line ending with ':' at the margin heads a group of options.
"""
import os
import re
import subprocess
import sys

OPTION_LINE = re.compile(r"^  (-\S.*?|    --\S.*?)(?:\s{2,}(.*))?$")
CONTINUATION = re.compile(r"^\s{8,}(\S.*)$")
# Options whose value is one of a few words the help writes as a|b|c, and the ones that take
# a file or a folder.
CHOICES = re.compile(r"(--[a-z-]+)(?:\[=| )(?:WHEN\]|)([a-z0-9]+(?:\|[a-z0-9-]+)+)")
FILE_OPTIONS = {"--area", "-a", "--save", "--show", "--log", "-f", "--file"}


def parse(text):
    """(synopsis, description, groups, notes): groups are (title, [(option, text)])."""
    lines = text.splitlines()
    synopsis = lines[0].split(":", 1)[1].strip()
    description, groups, notes = [], [], []
    i = 1
    while i < len(lines) and lines[i].strip():
        description.append(lines[i].strip())
        i += 1
    for line in lines[i:]:
        if not line.strip():
            if notes and notes[-1]:
                notes.append("")
            continue
        heading = re.match(r"^(\S.*):$", line)
        option = OPTION_LINE.match(line)
        more = CONTINUATION.match(line)
        if heading:
            groups.append((heading.group(1), []))
        elif option and groups:
            groups[-1][1].append([option.group(1).strip(), option.group(2) or ""])
        elif more and groups and groups[-1][1] and not notes:
            entry = groups[-1][1][-1]
            entry[1] = (entry[1] + " " + more.group(1)).strip()
        else:
            notes.append(line.strip())
    return synopsis, " ".join(description), groups, notes


def roff(text):
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + text if text[:1] in ".'" else text


def manual(version, synopsis, description, groups, notes):
    out = ['.TH ZOLVANE\\-DIVE 1 "" "zolvane %s" "User Commands"' % version,
           ".SH NAME", "zolvane\\-dive \\- search files for Japanese text as grep does",
           ".SH SYNOPSIS", ".B zolvane\\-dive", roff(synopsis.replace("zolvane-dive", "", 1).strip()),
           ".SH DESCRIPTION", roff(description), ".SH OPTIONS"]
    for title, options in groups:
        out.append('.SS "%s"' % title)
        for option, text in options:
            out += [".TP", "\\fB%s\\fR" % roff(option), roff(text)]
    for paragraph in "\n".join(notes).split("\n\n"):
        paragraph = " ".join(paragraph.split())
        if not paragraph:
            continue
        if paragraph.startswith("Exit status:"):
            out += ['.SH "EXIT STATUS"', roff(paragraph[len("Exit status:"):].strip())]
        else:
            out += [".PP" if ".SH NOTES" in out else ".SH NOTES", roff(paragraph)]
    out += [".SH SEE ALSO", "\\fBzolvane\\fR, the desktop program on the same engine;",
            "\\fBgrep\\fR(1), \\fBrg\\fR(1)"]
    return "\n".join(out) + "\n"


VALUED = re.compile(r"(--?[A-Za-z0-9][\w-]*)(?: |\[?=)(?:[A-Z]|[a-z0-9]+\|)")


def option_names(groups):
    """The option names, the words of those that take one of a few, and those with a value."""
    names, choices, valued = [], {}, set()
    for _, options in groups:
        for option, text in options:
            names += re.findall(r"(?<![\w-])(--?[A-Za-z0-9][\w-]*)", option)
            for name, words in CHOICES.findall(option):
                choices[name] = words.split("|")
            valued.update(VALUED.findall(option))
    choices.setdefault("--color", ["auto", "always", "never"])
    return sorted(set(names)), choices, valued


def bash(groups):
    names, choices, _ = option_names(groups)
    cases = "".join("        %s) COMPREPLY=($(compgen -W '%s' -- \"$cur\")); return ;;\n"
                    % (name, " ".join(words)) for name, words in sorted(choices.items()))
    files = "|".join(sorted(n for n in FILE_OPTIONS if n in names))
    return ("# bash completion for zolvane-dive, made from its --help text\n"
            "_zolvane_dive() {\n"
            "    local cur prev\n"
            "    cur=\"${COMP_WORDS[COMP_CWORD]}\"\n"
            "    prev=\"${COMP_WORDS[COMP_CWORD-1]}\"\n"
            "    case \"$prev\" in\n" + cases +
            "        %s) COMPREPLY=($(compgen -f -- \"$cur\")); return ;;\n" % files +
            "    esac\n"
            "    if [[ \"$cur\" == -* ]]; then\n"
            "        COMPREPLY=($(compgen -W '%s' -- \"$cur\"))\n" % " ".join(names) +
            "        return\n"
            "    fi\n"
            "    COMPREPLY=($(compgen -f -- \"$cur\"))\n"
            "}\n"
            "complete -o filenames -F _zolvane_dive zolvane-dive\n")


def zsh(groups):
    names, choices, valued = option_names(groups)
    texts = {}
    for _, options in groups:
        for option, text in options:
            for name in re.findall(r"(?<![\w-])(--?[A-Za-z0-9][\w-]*)", option):
                texts.setdefault(name, text.split(";")[0].split(". ")[0])
    specs = []
    for name in names:
        text = texts.get(name, "").replace("'", "").replace("[", "(").replace("]", ")")
        text = text.replace(":", " ")
        if name in choices:
            specs.append("'%s[%s]:value:(%s)'" % (name, text, " ".join(choices[name])))
        elif name in FILE_OPTIONS:
            specs.append("'%s[%s]:file:_files'" % (name, text))
        elif name in valued:
            specs.append("'%s[%s]:value: '" % (name, text))
        else:
            specs.append("'%s[%s]'" % (name, text))
    return ("#compdef zolvane-dive\n# zsh completion for zolvane-dive, made from its --help text\n"
            "_arguments -s \\\n  " + " \\\n  ".join(specs) + " \\\n  '*:file:_files'\n")


def main():
    program, version, folder = sys.argv[1:4]
    text = subprocess.run([program, "--help"], check=True, capture_output=True, text=True).stdout
    synopsis, description, groups, notes = parse(text)
    os.makedirs(folder, exist_ok=True)
    outputs = {"zolvane-dive.1": manual(version, synopsis, description, groups, notes),
               "zolvane-dive.bash": bash(groups), "_zolvane-dive": zsh(groups)}
    for name, content in outputs.items():
        with open(os.path.join(folder, name), "w", encoding="utf-8") as out:
            out.write(content)


main()
