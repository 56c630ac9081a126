#pragma once
// The demand-compliance view: the building, its floors and spaces in the
// main window's compliance tree, and the building on the country's form
// (Spanish for language code 0, Chilean for 2, none for 1): the verdict,
// the demand against the reference building's, the bar chart, the
// minimum-requirement messages of the run log and the table of spaces; the
// chart as the picture "graficoEdi.jpg" for the report.
#include <array>
#include <string>
#include <vector>

#include "core/Vista.h"
#include "results/compliance/Veredicto.h"

class FormularioCumplimiento;
class QStandardItem;
class QStandardItemModel;
class ResultadosVatro;
class TforResEdificioChileVatro;
class TforResEdificioVatro;

// A value axis from 0 to `maximo` (at least the value given) in `pasos`
// round steps: 1, 2 or 5 times a power of ten, at most eight; its labels
// carry the decimals that tell one step from the next.
struct EscalaEje {
  double maximo;
  int pasos;
  int decimales;
};
EscalaEje escalaRedonda(double maximo);

class VistaResultadosVatro : public Vista {
 public:
  static constexpr int kIzquierdaInicial = 100;  // left edge of the table of spaces on a new form
  // The table of spaces shows up to this many rows (its two header rows
  // among them) before it scrolls; its page is at least this large and
  // keeps this margin round the table.
  static constexpr int kFilasVisibles = 15;
  static constexpr int kAnchoPagina = 740;
  static constexpr int kAltoPagina = 345;
  static constexpr int kMargenPagina = 8;

  // The chart's bars (BarrasCumplimiento).
  using Barras = BarrasCumplimiento;
  static Barras calcularBarras(float C, float R, float CM, float RM, bool chile) {
    return BarrasCumplimiento::calcular(C, R, CM, RM, chile);
  }

  VistaResultadosVatro(ResultadosVatro* resultados, QStandardItemModel* arbol);
  ~VistaResultadosVatro() override;

  // Fills the form from the results.
  void rellenar() override;
  // Shows the form, filled again only when the results or the run log's
  // word changed since it was filled (the building's node is shown several
  // times as the results come up, and the chart and table are the same).
  int mostrar() override;
  void actualizarFormulario() override {}

  // The tree: the building (image 6), its floors (0), their spaces (1) and
  // the spaces' children; then the building is shown.
  void llenarArbol();
  // The building's node shows the form; other nodes change nothing.
  void mostrarNodo(QStandardItem* nodo);
  // Reads the run log "<proyecto>.log" of the temporary folder into the
  // memo's lines; true when the minimum requirements are not known to be
  // met (a log ending in "NO CUMPLE", or a log that is missing or not
  // whole, which the memo names).  Kept for the verdict.
  bool leerLog(const std::string& proyecto, std::vector<std::string>& lineas);
  // The messages on the country's form; or the memo hidden.
  void llenarListas(const std::vector<std::string>& lineas);
  void llenarListasChile(const std::vector<std::string>& lineas);
  void ocultarListas();
  void ocultarListasChile();
  bool incumpleRequisitos() const { return requisitosIncumplidos; }
  // The report's chart picture, in pixels: the report places it at half a
  // point a pixel, 400 by 250 points, inside the text frame of an upright
  // page.
  static constexpr int kAnchoGraficoInforme = 800;
  static constexpr int kAltoGraficoInforme = 500;
  // Writes the chart on white as "graficoEdi.jpg" in the temporary folder,
  // at the report's size;
  // an earlier picture is removed first, so a failed drawing leaves none.
  // False when no picture was written.
  bool guardarGrafico();
  // The verdict as the project report takes it (Veredicto::de with the run
  // log's word), with the chart picture written for Spain (guardarGrafico).
  Veredicto veredicto();

  TforResEdificioVatro* dameFormulario() const { return formulario; }
  TforResEdificioChileVatro* dameFormularioChile() const { return formularioChile; }
  const Barras& dameBarras() const { return barras; }
  static int izquierdaRejilla;

 private:
  FormularioCumplimiento* actual() const;
  void rellenarEspana();
  void rellenarChile();
  void grafico(const Barras& b);
  void tabla(const std::array<std::vector<std::string>, 7>& listas, const std::vector<int>& columnas);
  void dimensionarRejilla(int filas);
  void ajustarTamanoRejilla();
  void ajustarPrimeraColumna(const std::string& nombre);
  void mostrarListas(FormularioCumplimiento* f, const std::vector<std::string>& lineas);
  void ocultar(FormularioCumplimiento* f);

  ResultadosVatro* resultados;
  QStandardItemModel* arbol;
  TforResEdificioVatro* formulario = nullptr;
  TforResEdificioChileVatro* formularioChile = nullptr;
  bool requisitosIncumplidos = false;
  Barras barras;
  // What the form was filled from: the results' reading and the log's word.
  bool rellenado_ = false;
  unsigned lecturasRellenadas_ = 0;
  bool requisitosRellenados_ = false;
};
