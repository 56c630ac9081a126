#pragma once
// The report seam.  Model code writes its report rows and tables to an
// InformePDF: the report layer implements it on the PDF library, tests use
// InformeGrabado, which records every operation.  Positions are the
// document's own cursor and page breaks are the document's own: callers only
// say what comes next.
//
// Texts are UTF-8.  Widths of a row are relative (the widths of one row add
// up to 1).  Cell styles are names the document knows: "Black-Izq" (bold,
// left-aligned) and "Normal" (regular); a document draws an unknown style as
// "Normal".
#include <string>
#include <vector>

namespace plataforma {

class InformePDF {
 public:
  virtual ~InformePDF() = default;

  // A section heading at the cursor, which then moves below it.
  virtual void escribirTitulo(const std::string& texto) = 0;
  // One framed row of cells (text, relative width, style each); a page break
  // first when the row does not fit.
  virtual void escribirFilaTabla(const std::vector<std::string>& textos,
                                 const std::vector<float>& anchos,
                                 const std::vector<std::string>& estilos) = 0;
  // One unframed row of left-aligned cells in the body font.
  virtual void escribirFilaTexto(const std::vector<std::string>& textos,
                                 const std::vector<float>& anchos) = 0;
  // The label joined to the text as one line starting at `columna` (in line
  // units from the left margin), then one line down.
  virtual void escribirTextoEn(const std::string& etiqueta, const std::string& texto,
                               float columna) = 0;
  // A horizontal rule across the text width; a page break first when needed.
  virtual void escribirLineaSeparacion() = 0;
  // The cursor down by `lineas` line heights (1 is one line); a page break
  // when the cursor would leave the page.
  virtual void bajar(float lineas) = 0;
  void nuevaLinea() { bajar(1.0f); }
};

// Records every operation in order.
class InformeGrabado : public InformePDF {
 public:
  enum class Tipo { Titulo, FilaTabla, FilaTexto, TextoEn, LineaSeparacion, Bajar };
  struct Operacion {
    Tipo tipo;
    std::vector<std::string> textos;  // Titulo and TextoEn: the text(s)
    std::vector<float> anchos;
    std::vector<std::string> estilos;
    float valor = 0;  // Bajar: lines; TextoEn: column
  };

  void escribirTitulo(const std::string& texto) override;
  void escribirFilaTabla(const std::vector<std::string>& textos, const std::vector<float>& anchos,
                         const std::vector<std::string>& estilos) override;
  void escribirFilaTexto(const std::vector<std::string>& textos,
                         const std::vector<float>& anchos) override;
  void escribirTextoEn(const std::string& etiqueta, const std::string& texto,
                       float columna) override;
  void escribirLineaSeparacion() override;
  void bajar(float lineas) override;

  const std::vector<Operacion>& operaciones() const { return operaciones_; }
  // The texts of the framed rows, in order.
  std::vector<std::vector<std::string>> filasTabla() const;
  // The headings, in order.
  std::vector<std::string> titulos() const;
  void olvidar() { operaciones_.clear(); }

 private:
  std::vector<Operacion> operaciones_;
};

} // namespace plataforma
