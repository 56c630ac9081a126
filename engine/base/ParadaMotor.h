#pragma once
// The one way the engine stops a run early.  `parar` throws it; the entry of
// ravix catches it, makes sure the run's "Error.log" holds the text (the run
// record does it, see Global2::registrarParada), and ends the process with its
// exit code.  Nothing else may catch it: it deliberately does not derive from
// std::exception, so that a handler for ordinary exceptions never swallows a
// stop.
#include <string>
#include <utility>

namespace motor {

class ParadaMotor {
 public:
  explicit ParadaMotor(int codigo, std::string texto = {}, bool geometrica = false)
      : codigo_(codigo), texto_(unaLinea(std::move(texto))), geometrica_(geometrica) {}

  // Exit code of the process (see engine/README.md).
  int codigo() const { return codigo_; }
  // The text of the failure, as written to the error log (may be empty).
  const std::string& texto() const { return texto_; }
  // A fault of a polygon or ray, raised where the element it belongs to is
  // not known: the driver adds the run's current element to the text.
  bool geometrica() const { return geometrica_; }

 private:
  // A failure is one line: what a message quotes of a file (a name whose
  // quote is not closed runs on into the lines after it) ends at its line's
  // end, and at most kLargo bytes of it are kept, closed with "...".
  static constexpr std::size_t kLargo = 500;
  static std::string unaLinea(std::string texto) {
    std::size_t fin = texto.find_first_of("\r\n");
    if (fin == std::string::npos && texto.size() <= kLargo) return texto;
    if (fin == std::string::npos || fin > kLargo) {
      fin = kLargo;
      while (fin > 0 && (static_cast<unsigned char>(texto[fin]) & 0xC0) == 0x80) --fin;  // whole characters
    }
    texto.resize(fin);
    while (!texto.empty() && texto.back() == ' ') texto.pop_back();
    return texto + "...";
  }

  int codigo_;
  std::string texto_;
  bool geometrica_;
};

// Stops the run with the exit code and the text of the failure.  Called as
//   if (!ok) parar(3, "...");
// so that no text is built while things are well.  It needs no run: code that
// runs without one (a tool, a test) stops the same way.
[[noreturn]] inline void parar(int codigo, std::string texto) {
  throw ParadaMotor(codigo, std::move(texto));
}

// The same for a geometry fault (exit code 3).
[[noreturn]] inline void pararGeometria(std::string texto) {
  throw ParadaMotor(3, std::move(texto), true);
}

}  // namespace motor
