// A module that loads like the web module but is not it: it has no factory.
extern "C" [[gnu::visibility("default")]] int velmorine_not_http() { return 0; }
