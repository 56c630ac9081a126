#pragma once
// The report of the sibling edition: the cover and general data, the
// building and its library entries as in the project report, then the
// project's HVAC systems, the lighting of a tertiary building, the
// equipment, terminal units and correction-factor tables, the justification
// of constant-efficiency equipment and of the minimum solar contribution,
// and the certification chart.  It is written to "<project>MUR.pdf" in the
// documents folder, beside the project report, which it never touches.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "report/InformeProyecto.h"

// Saves the certification chart as a JPEG of the given name in the
// temporary folder; false when nothing was written.
using GuardarGrafico = std::function<bool(const std::string& nombre)>;

// The results section: the heading "Resultados" (level 0) and the chart,
// saved as "graficoEdi.jpg" in the temporary folder and placed at half
// scale, then why something could not be rated, one line each.  A chart
// that could not be saved is left out, never an earlier picture of that
// name.
void escribirResultadosPDF(DocumentoPDFVatro& documento, const GuardarGrafico& guardarGrafico,
                           const std::vector<std::string>& avisos = {});

class InformeMurvane : public InformeProyecto {
 public:
  explicit InformeMurvane(ModeloInforme modelo, std::unique_ptr<PDF> pdf = nullptr);

  // The project's name followed by "MUR".
  static std::string nombreFichero(const std::string& proyecto) { return proyecto + "MUR"; }

  // Writes the report of the project's HVAC lists (the program's lists)
  // and the chart; false (after the message) as the project report.
  bool escribir(const std::string& proyecto, const GuardarGrafico& guardarGrafico,
                const std::vector<std::string>& avisos = {});

 private:
  void escribirIluminacion();
};
