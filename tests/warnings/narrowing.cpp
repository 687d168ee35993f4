// Narrows without a cast, which -Wconversion warns of.
int narrowed(long value) {
    return value;
}
