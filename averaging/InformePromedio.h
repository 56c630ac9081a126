#pragma once
// The report of an averaging: the projects with their multipliers, the
// verdict and the four figures, on the project report's document.
#include <memory>
#include <string>
#include <vector>

#include "report/DocumentoPDFVatro.h"

class Proyectos;

class DocumentoPromedio : public DocumentoPDFVatro {
 public:
  explicit DocumentoPromedio(std::unique_ptr<PDF> pdf = nullptr);

  // "El resultado promedio de los proyectos:" and three lines down.
  void escribirTituloPromedio();
  // The verdict line, "CUMPLE" or "NO CUMPLE", and three lines down.
  void escribirCumplimiento(bool cumple);
  // One framed row across the width between the margins: cells by fraction
  // of the row's width, each divided from the next, "Black" cells bold and
  // centred, the others from the left.
  void escribirFilaPromedio(const std::vector<std::string>& textos, const std::vector<float>& anchos,
                            const std::vector<std::string>& estilos);
  // The whole report of the averaging into the document, opened at `ruta`;
  // false when it cannot be created (after the document's message).
  bool escribir(const Proyectos& proyectos, const std::string& ruta);

 private:
  void fuente(const char* nombre, float tamano);
};

// The page header of the report: "Promedio de <n> proyectos", and the
// localities and communities of the projects' descriptions, each once, in
// list order.
struct CabeceraPromedio {
  std::string proyecto;
  std::string localidad;
  std::string comunidad;
};
CabeceraPromedio cabeceraPromedio(const Proyectos& proyectos);

// Writes the report at `ruta` and hands it to the desktop; false when it
// could not be written.
bool escribirInformePromedio(const Proyectos& proyectos, const std::string& ruta);
