// Leaks the sanitizer build's leak checker does not report: memory that
// third-party libraries keep for the life of the process, not ours to free.
// (Read by the leak checker only; without it this is an unused function.)
extern "C" const char* __lsan_default_suppressions() {
  // fontconfig's configuration cache, loaded when Qt first lays out text;
  // the screen of Qt's offscreen platform, which the platform does not
  // delete when the application ends.
  return "leak:libfontconfig.so\n"
         "leak:libqoffscreen.so\n";
}
