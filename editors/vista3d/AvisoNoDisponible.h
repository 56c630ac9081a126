#pragma once
// The notice that a window is not available: the 3D view says it when its
// typed-points window was not installed.
#include <memory>
#include <string>

class QObject;

// The notice of one window that is not built yet.  Told at most once per
// command: a second show before the program goes back to its event loop
// (one command showing the window twice) says nothing more.
class AvisoNoDisponible {
 public:
  explicit AvisoNoDisponible(std::string ventana);
  ~AvisoNoDisponible();
  void avisar();
  // The text shown: the window by its caption.
  static std::string texto(const std::string& ventana);

 private:
  std::string ventana_;
  bool dado_ = false;
  std::unique_ptr<QObject> contexto_;
};
