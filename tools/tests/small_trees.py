"""What the checks' own tests share: a check of tools/ loaded as a module, and a small
tree of files written under a temporary folder. The tests set sys.dont_write_bytecode
before importing this, so that nothing is written into the checkout."""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def load_check(file_name, module_name):
    spec = importlib.util.spec_from_file_location(module_name, os.path.join(HERE, "..", file_name))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def make_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
