#pragma once
// The report seam.  Model code writes its report rows and tables to an
// InformePDF: the report layer implements it on the PDF library, tests use
// InformeGrabado, which records every operation.  Positions are the
// document's own cursor and page breaks are the document's own: callers only
// say what comes next.
//
// Texts are UTF-8.  Widths of a row are relative (the widths of one row add
// up to 1).  Cell styles are names the document knows: "Black" (bold,
// centred), "Black-Izq" (bold, left-aligned), "Normal-dch" (regular,
// right-aligned) and "Normal" (regular, left-aligned); a document draws an
// unknown style as "Normal".  The general document of the peak-load
// edition has no styles: its first cell is left-aligned, the others right.
//
// A line is the document's line height, which callers may set
// (ponAlturaLinea) and which stays as the last caller left it.
#include <string>
#include <vector>

namespace plataforma {

class InformePDF {
 public:
  virtual ~InformePDF() = default;

  // A section heading at the cursor, which then moves below it.
  virtual void escribirTitulo(const std::string& texto) = 0;
  // A numbered heading of level 0, 1 or 2 ("1. ", "1.2. ", "1.2.3 " before
  // the text) with a rule under it; the cursor moves below it.
  virtual void escribirTitulo(const std::string& texto, int nivel) = 0;
  // One framed row of cells (text, relative width, style each); a page break
  // first when the row does not fit.
  virtual void escribirFilaTabla(const std::vector<std::string>& textos,
                                 const std::vector<float>& anchos,
                                 const std::vector<std::string>& estilos) = 0;
  // One row of a property table: vertical rules at the left edge, after
  // each cell and at the right edge, no rule above or below, so that a
  // caption written over several such rows reads as one cell.  The row is
  // `factor` line heights high (1 for a full row, 0.75 for each further
  // caption line); "Black" cells bold and centred, the others regular and
  // left-aligned.  A page break first when needed; the line height stays.
  virtual void escribirFilaPropiedad(const std::vector<std::string>& textos,
                                     const std::vector<float>& anchos,
                                     const std::vector<std::string>& estilos, float factor) = 0;
  // One unframed row of left-aligned cells in the body font.
  virtual void escribirFilaTexto(const std::vector<std::string>& textos,
                                 const std::vector<float>& anchos) = 0;
  // The label joined to the text as one line starting at `columna` (in
  // centimetres from the page's left edge), then one line down.
  virtual void escribirTextoEn(const std::string& etiqueta, const std::string& texto,
                               float columna) = 0;
  // A horizontal rule across the text width; a page break first when needed.
  virtual void escribirLineaSeparacion() = 0;
  // The cursor down by `lineas` line heights (1 is one line); a page break
  // when the cursor would leave the page.
  virtual void bajar(float lineas) = 0;
  void nuevaLinea() { bajar(1.0f); }

  // One framed header row in the bold table font, texts centred.
  virtual void escribirCabeceraTabla(const std::vector<std::string>& textos,
                                     const std::vector<float>& anchos) = 0;
  // A header row of a grouped table: a cell marked in `enmarcadas` gets a
  // frame of its own and its text in the row; an unmarked cell gets only
  // the separators at its sides and its text half a line lower, so that it
  // reads as one cell over this row and the next.  The last cell also gets
  // a right border.  Then one line down.
  virtual void escribirCabeceraTablaAgrupada(const std::vector<std::string>& textos,
                                             const std::vector<float>& anchos,
                                             const std::vector<bool>& enmarcadas) = 0;
  // The body row under such a header: the same frames, separators and text
  // positions in the regular table font; then one line down.
  virtual void escribirFilaTablaAgrupada(const std::vector<std::string>& textos,
                                         const std::vector<float>& anchos,
                                         const std::vector<bool>& enmarcadas) = 0;
  // A page break first when the cursor is near the bottom; then the label
  // joined to the value as one line starting at `columna` (in centimetres
  // from the page's left edge) in the regular font of `tamano` points, and
  // one line down.  The font in use before is restored.
  virtual void escribirLinea(const std::string& etiqueta, const std::string& valor, float columna,
                             int tamano) = 0;
  // The line height in points (the distance the cursor moves per line).
  virtual void ponAlturaLinea(float puntos) = 0;
  // Ends the current page and begins a new one with its header and footer;
  // the cursor goes to the top of the text area.
  virtual void nuevaPagina() = 0;
};

// Records every operation in order.
class InformeGrabado : public InformePDF {
 public:
  enum class Tipo {
    Titulo,
    FilaTabla,
    FilaPropiedad,
    FilaTexto,
    TextoEn,
    LineaSeparacion,
    Bajar,
    CabeceraTabla,
    CabeceraTablaAgrupada,
    FilaTablaAgrupada,
    Linea,
    AlturaLinea,
    NuevaPagina
  };
  struct Operacion {
    Tipo tipo = Tipo::Titulo;
    std::vector<std::string> textos;  // Titulo, TextoEn and Linea: the text(s)
    std::vector<float> anchos;
    std::vector<std::string> estilos;
    // Bajar: lines; TextoEn and Linea: column; AlturaLinea: points
    float valor = 0;
    std::vector<bool> enmarcadas;  // grouped rows
    int tamano = 0;                // Linea: font size
    int nivel = -1;                // Titulo: level, -1 for the heading without one
  };

  void escribirTitulo(const std::string& texto) override;
  void escribirTitulo(const std::string& texto, int nivel) override;
  void escribirFilaTabla(const std::vector<std::string>& textos, const std::vector<float>& anchos,
                         const std::vector<std::string>& estilos) override;
  void escribirFilaPropiedad(const std::vector<std::string>& textos,
                             const std::vector<float>& anchos,
                             const std::vector<std::string>& estilos, float factor) override;
  void escribirFilaTexto(const std::vector<std::string>& textos,
                         const std::vector<float>& anchos) override;
  void escribirTextoEn(const std::string& etiqueta, const std::string& texto,
                       float columna) override;
  void escribirLineaSeparacion() override;
  void bajar(float lineas) override;
  void escribirCabeceraTabla(const std::vector<std::string>& textos,
                             const std::vector<float>& anchos) override;
  void escribirCabeceraTablaAgrupada(const std::vector<std::string>& textos,
                                     const std::vector<float>& anchos,
                                     const std::vector<bool>& enmarcadas) override;
  void escribirFilaTablaAgrupada(const std::vector<std::string>& textos,
                                 const std::vector<float>& anchos,
                                 const std::vector<bool>& enmarcadas) override;
  void escribirLinea(const std::string& etiqueta, const std::string& valor, float columna,
                     int tamano) override;
  void ponAlturaLinea(float puntos) override;
  void nuevaPagina() override;

  const std::vector<Operacion>& operaciones() const { return operaciones_; }
  // The texts of the framed rows, in order.
  std::vector<std::vector<std::string>> filasTabla() const;
  // The headings, in order.
  std::vector<std::string> titulos() const;
  // The operations of one kind, in order.
  std::vector<Operacion> deTipo(Tipo tipo) const;
  void olvidar() { operaciones_.clear(); }

 private:
  void anotar(Tipo tipo, std::vector<std::string> textos = {}, std::vector<float> anchos = {},
              std::vector<std::string> estilos = {}, float valor = 0,
              std::vector<bool> enmarcadas = {}, int tamano = 0);
  std::vector<Operacion> operaciones_;
};

} // namespace plataforma
