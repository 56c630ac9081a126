#pragma once
// The results text file (word 4 of the command line, results folder): the
// tables the building writes at the end of a run, each opened by a banner
// with its title.  Numbers are written with "%f" in the C locale; the file
// is Windows-1252 with CR LF line ends.
#include <string>
#include <vector>

namespace motor {

class Resultados {
 public:
  // Removes what the file held; the first table creates it anew, and one
  // that cannot be created stops the run.  A run without tables leaves none.
  explicit Resultados(const std::string& ruta);
  virtual ~Resultados() = default;
  Resultados(const Resultados&) = delete;
  Resultados& operator=(const Resultados&) = delete;

  // nFilas rows of nColumnas values, each " %f,".
  void escribirTabla(const std::string& titulo, const float* const* filas, int nFilas, int nColumnas);
  // Seven series of n values, one row per index: "%f, %f, ..., %f".
  void escribirColumnas(const std::string& titulo, const float* a, const float* b, const float* c,
                        const float* d, const float* e, const float* f, const float* g, int n);
  // One row per hour: the temperature of each zone whose omitir entry is 0,
  // each "%f, ".  zonas[k] is zone k's hourly air temperature.
  void escribirZonas(const std::string& titulo, const float* const* zonas, int nZonas, int nHoras,
                     const int* omitir);

  const std::string& ruta() const { return ruta_; }

 private:
  void cabecera(std::string& texto, const std::string& titulo) const;
  void anadir(const std::string& texto);
  std::string ruta_;
  bool creado_ = false;
};

} // namespace motor
