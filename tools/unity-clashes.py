#!/usr/bin/env python3
"""Names the sources that must stay out of a unity build.

Reads lines "<target>\t<source>" on standard input and prints, one a line, the
sources whose file-local names (in an anonymous namespace, or `static` at
namespace scope) or macros are also defined by another source of the same
target, or by a header of the source's own folder that another source includes:
put into one translation unit they would clash. Of the sources sharing a name,
the first keeps its place in the batches and the others are compiled alone.

It reads C++ roughly (comments, strings and preprocessor lines removed, braces
counted); a clash it misses shows as a compile error of the unity build, and
the source can then be marked SKIP_UNITY_BUILD_INCLUSION by hand.
"""
import collections
import os
import re
import sys

# Comments and literals, read left to right so that "//" in a text or a quote in a
# comment is not taken for what it is not.
TEXT = re.compile(r'//[^\n]*|/\*.*?\*/|R"(\w*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
DEFINE = re.compile(r'^\s*#\s*define\s+(\w+)', re.M)
PREPROCESSOR = re.compile(r'^\s*#[^\n]*(\\\n[^\n]*)*', re.M)
TOKEN = re.compile(r'\{|\}|;|[^{};]+')
NAMESPACE_OPEN = re.compile(r'(?:.*\s)?(?:inline\s+)?namespace\s*(\w*(?:::\w+)*)\s*$', re.S)
TYPE = re.compile(r'(?:template\s*<.*>\s*)?(?:class|struct|union|enum(?:\s+class)?)\s+(\w+)')
ALIAS = re.compile(r'using\s+(\w+)\s*=')
DECLARED = re.compile(r'^[^=(]*?(\w+)\s*(?:\(|=|\[|\{|$)')
NOT_NAMES = {'operator', 'const', 'return', 'if', 'static', 'constexpr'}
MACRO_STATEMENTS = ('TEST(', 'TEST_F(', 'TEST_P(', 'TYPED_TEST', 'INSTANTIATE_', 'BENCHMARK',
                    'Q_', 'typedef', 'extern', 'friend', 'template class')


def without_text(source):
    return TEXT.sub(lambda m: ' ' if m.group(0)[0] == '/' else '""', source)


def declared_name(statement, file_local):
    statement = ' '.join(statement.split())
    if not statement:
        return None
    if statement.startswith('using ') and not ALIAS.match(statement):
        return None  # a using-declaration or directive defines nothing
    is_static = re.match(r'(?:template\s*<[^>]*>\s*)?static\b', statement) is not None
    if not (file_local or is_static) or statement.startswith(MACRO_STATEMENTS):
        return None
    for pattern in (TYPE, ALIAS):
        m = pattern.match(statement)
        if m:
            return m.group(1)
    m = DECLARED.match(statement)
    if m and m.group(1) not in NOT_NAMES:
        return m.group(1)
    return None


LOCAL_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def folder_headers(path, root):
    """The headers of the source's own folder that it includes."""
    try:
        with open(path, encoding='utf-8', errors='replace') as f:
            includes = LOCAL_INCLUDE.findall(f.read())
    except OSError:
        return []
    folder = os.path.dirname(path)
    found = []
    for inc in includes:
        for candidate in (os.path.join(folder, inc), os.path.join(root, inc)):
            if os.path.isfile(candidate) and os.path.dirname(os.path.abspath(candidate)) == folder:
                found.append(candidate)
                break
    return found


def file_local_names(path, everything=False):
    """The names <path> defines for itself (with everything: all it defines at namespace scope)."""
    try:
        with open(path, encoding='utf-8', errors='replace') as f:
            source = without_text(f.read())
    except OSError:
        return set()
    found = {'#' + m for m in DEFINE.findall(source)}
    source = PREPROCESSOR.sub('', source)
    scopes = []  # 'anonymous', 'namespace' or 'other'
    statement = ''
    for m in TOKEN.finditer(source):
        token = m.group(0)
        at_namespace_scope = all(s != 'other' for s in scopes)
        if token == '{':
            ns = NAMESPACE_OPEN.match(statement.strip())
            if ns:
                scopes.append('anonymous' if ns.group(1) == '' else 'namespace')
            else:
                if at_namespace_scope:
                    name = declared_name(statement, everything or 'anonymous' in scopes)
                    if name:
                        found.add(name)
                scopes.append('other')
            statement = ''
        elif token == '}':
            if scopes:
                scopes.pop()
            statement = ''
        elif token == ';':
            if at_namespace_scope:
                name = declared_name(statement, everything or 'anonymous' in scopes)
                if name:
                    found.add(name)
            statement = ''
        else:
            statement += token
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else '.'
    sources = collections.defaultdict(list)
    for line in sys.stdin:
        line = line.rstrip('\n')
        if '\t' in line:
            target, source = line.split('\t', 1)
            if source not in sources[target]:
                sources[target].append(source)
    alone = []
    headers = {}
    for target, files in sources.items():
        local = set()   # the file-local names of the sources kept in the batches
        shared = set()  # the names of their folders' headers
        # The sources sharing a header of their folder come first, so that they
        # stay together and a source with a file-local twin of the header's names
        # is the one compiled alone.
        for path in sorted(files, key=lambda p: not folder_headers(p, root)):
            names = file_local_names(path)
            seen = set()
            for h in folder_headers(path, root):
                if h not in headers:
                    headers[h] = file_local_names(h, everything=True)
                seen |= headers[h]
            seen -= names & seen  # its own header's names are its own
            if names & (local | shared) or seen & local:
                alone.append(path)
                continue
            local |= names
            shared |= seen
    print('\n'.join(dict.fromkeys(alone)))


if __name__ == '__main__':
    main()
