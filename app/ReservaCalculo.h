#pragma once
// One calculation at a time per installation.  A calculation takes the
// installation's lock before it touches any of the files its runs share
// (the data, temporary and results folders, what the children leave beside
// the programs) and lets it go at its end, so that a second program on the
// same installation is refused before it changes anything, with the other
// calculation named.
//
// The lock is an advisory one (flock) on "Calculo.bloqueo" in the
// installation's folder, which the system releases however the program
// ends; the file holds the project and the process that took it.  The
// program holds it once, whatever number of its steps ask for it (a
// certification's demand runs inside its own): it goes when the last of
// them ends.
#include <string>

class ReservaCalculo {
 public:
  // Takes the lock for the calculation of `proyecto`, or joins the one the
  // program holds.  When another program holds it, shows which (unless
  // `callada`) and holds nothing.
  explicit ReservaCalculo(const std::string& proyecto, bool callada = false);
  ~ReservaCalculo();
  ReservaCalculo(const ReservaCalculo&) = delete;
  ReservaCalculo& operator=(const ReservaCalculo&) = delete;

  bool tomada() const { return tomada_; }

  // The lock's file in the installation.
  static std::string rutaBloqueo();
  // What the user is told when another program holds it: its project and
  // process, as its file names them.
  static std::string textoOcupada();

 private:
  bool tomada_ = false;
};
