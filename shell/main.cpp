// The program's entry: `corvalt <module code>` starts the workspace and the module.
int corvaltMain(int argc, char** argv);

int main(int argc, char** argv) {
    return corvaltMain(argc, argv);
}
