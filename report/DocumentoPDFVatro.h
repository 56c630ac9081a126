#pragma once
// The project report's document: A4 portrait pages, a cover without header
// or footer (written by the report itself), then content pages, each with a
// framed page header and a footer carrying the date, the report's
// reference and the page number.  It offers the report's building blocks:
// pages with a running cursor and automatic page breaks, numbered headings
// in three levels, framed table rows and open property rows laid out from
// parallel lists of texts, widths and styles, rules, centred and
// cell-bounded texts, and JPEG pictures.
//
// Row widths are fractions of the text width W = 595 - 2m - u.  Row styles
// are compared exactly: "Black" (bold, centred), "Black-Izq" (bold, left),
// "Normal-dch" (regular, right) and any other text (regular, left); in
// property rows only "Black" keeps its own look.
//
// It is the report sink of the library's and the model's writers
// (plataforma::InformePDF): their headings stand at level 2.
#include <array>
#include <memory>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/InformePDF.h"
#include "report/Celda.h"
#include "report/TextosInforme.h"

class PDF;
class Directorios;
class Idioma;
class Version;

class DocumentoPDFVatro : public plataforma::InformePDF {
 public:
  static constexpr float kU = 28.34f;
  static constexpr float kMargen = 71.9836f;
  static constexpr float kAncho = 595.0f;
  static constexpr float kAlto = 842.0f;
  // The room a heading keeps below it on its page: a heading under it, a
  // table header and a first row; and the room a table's own heading keeps
  // for the header and a first row.
  static constexpr float kSitioTrasTitulo = 3 * kU + 2 * 0.8f * kU;
  static constexpr float kSitioTabla = 1.5f * kU + 2 * 0.8f * kU;

  // Draws through `pdf` (a new one when null).
  explicit DocumentoPDFVatro(std::unique_ptr<PDF> pdf = nullptr);
  ~DocumentoPDFVatro() override;
  DocumentoPDFVatro(const DocumentoPDFVatro&) = delete;
  DocumentoPDFVatro& operator=(const DocumentoPDFVatro&) = delete;

  void ponReloj(informe::Reloj reloj) { reloj_ = std::move(reloj); }

  // The file "<nombre>.pdf" in the documents folder; false, after the
  // message, when it cannot be created.
  bool abrir(const std::string& nombre);
  // The same at a full path.
  bool abrirRuta(const std::string& ruta);
  // True when the file was written.
  bool cerrar();
  // Begins a content page (ending the one still open, if any).
  void nuevaPagina() override;
  void finPagina();
  // Ends the open page and begins another, unless the open page holds
  // nothing yet but its header and footer (a page break just made it): a
  // section that starts a page never leaves a blank one before it.
  void saltarPagina();
  void escribirCabeceraPie(PDF& pdf, int pagina);
  bool comprobarSaltoPagina();
  // Breaks the page when less than `alto` points are left between the
  // section y and the bottom limit, so that a heading or a notice keeps
  // what follows it on its page; true when it broke.  After a break the
  // section y is the top of the content area.
  bool comprobarSitio(float alto);
  bool saltoPaginaImagen();
  void reiniciarMargenes();
  void escribirTitulo(const std::string& titulo, int nivel) override;
  void escribirTituloSeccion(PDF& pdf, const std::string& titulo, int nivel, float x, float y);
  void escribirFilaTabla(const std::vector<std::string>& textos, const std::vector<float>& anchos,
                         const std::vector<std::string>& estilos) override;
  void escribirFilaPropiedad(const std::vector<std::string>& textos,
                             const std::vector<float>& anchos,
                             const std::vector<std::string>& estilos, float factorAltura) override;
  void escribirLineaSeparacion() override;
  // One line down; no page break.
  void nuevaLinea();
  void escribirImagen(const std::string& ruta, float escala);
  void escribirTextoCentrado(float x0, float x1, float y, const std::string& texto);
  // A cell's text, whole (informe::escribirTextoEntero) unless the document
  // shortens its texts to their cells (ponTextosEnteros(false)).
  void escribirTextoCelda(const std::string& texto, float x0, float x1, float y, Alineacion alineacion);
  void ponTextosEnteros(bool si) { textosEnteros_ = si; }
  void generarReferencia();

  // The texts of the page header and footer (the cover sets them), and the
  // date of the day.
  void ponDatosCabecera(const std::string& proyecto, const std::string& localidad,
                        const std::string& region);

  // --- The project report's sections (DocumentoPDFVatroInforme.cpp) --------
  // Cover and general data from the project description's list (name,
  // locality, address, author, rating author, e-mail, -, region,
  // telephone, building type).
  void escribirPortada(const std::vector<std::string>& datos);
  void escribirDatosGenerales(const std::vector<std::string>& datos);
  // The verdict and the figures of the building's compliance test.
  void escribirConformidad(bool cumple, const std::vector<std::string>& resultados);
  void escribirVerificacionChile(bool cumple, const std::vector<std::string>& resultados);
  void escribirNotaParticiones();
  void escribirAvisoRendimientoConstante();
  void escribirAvisoJustificarRendimiento();
  // The failed minimum requirements of "<proyecto>.log" in the temporary
  // folder, by category; the section ends by opening a new page.  Nothing
  // without a log.
  void escribirRequerimientosMinimos(const std::string& proyecto);
  void escribirTablaRequerimientos(const std::vector<std::string>& elementos,
                                   const std::vector<std::string>& categorias,
                                   const std::vector<std::string>& detalles);
  // Notice 0 surface condensation, 1 interstitial condensation,
  // 2 permeability, 3 minimum requirements, 4 bridges' surface factor.
  void escribirAvisoRequerimiento(int aviso);
  // The zone's limits of "Tablas(Chile).dat" (nothing without the table).
  void escribirExigenciasChile(const std::string& zona, const std::string& nombreZona);
  // Building description: spaces and hygrometry.
  void escribirTituloDescripcion();
  void escribirCabeceraEspacios(PDF& pdf);
  void escribirMarcoEspacio();
  void escribirEspacios(const std::vector<std::string>& fila);
  void escribirAvisoHigrometria();
  void escribirTituloHigrometria();
  void escribirCabeceraHigrometria(PDF& pdf);
  void escribirFilaHigrometria(const std::vector<std::string>& fila);
  // Library tables.  Entries flagged "SI" are kept for the check list.
  void escribirCabeceraCerramientos();
  void escribirCabeceraComposicion(PDF& pdf);
  void escribirCerramiento(const std::vector<std::string>& cabeza,
                           const std::vector<std::string>& materiales,
                           const std::vector<std::string>& espesores);
  void escribirTituloMateriales();
  void escribirCabeceraMateriales(PDF& pdf);
  void escribirMarcoMaterial();
  void escribirMaterial(const std::vector<std::string>& fila);
  void escribirTituloVidrios();
  void escribirCabeceraVidrios(PDF& pdf);
  void escribirMarcoVidrio();
  void escribirVidrio(const std::vector<std::string>& fila);
  void escribirTituloMarcos();
  void escribirCabeceraMarcos(PDF& pdf);
  void escribirMarcoMarco();
  void escribirMarco(const std::vector<std::string>& fila);
  void escribirIntroPuentesTermicos();
  // Results by space: seven parallel lists (name, area, equal spaces,
  // heating and cooling figures).
  void escribirTituloResultados();
  void escribirTituloResultadosEspacios();
  void escribirCabeceraResultados(PDF& pdf);
  void escribirMarcoResultados();
  void escribirResultadosEspacios(const std::array<std::vector<std::string>, 7>& listas);
  // The entries to justify, then the project's modified thermal bridges.
  void escribirListaComprobacion(const std::vector<std::string>& puentes);
  void escribirCabeceraComprobacion();

  // --- The report sink -----------------------------------------------------
  // A heading at level 2.
  void escribirTitulo(const std::string& texto) override;
  void escribirFilaTexto(const std::vector<std::string>& textos,
                         const std::vector<float>& anchos) override;
  // Column in centimetres from the page's left edge.
  void escribirTextoEn(const std::string& etiqueta, const std::string& texto,
                       float columna) override;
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
  void ponAlturaLinea(float puntos) override { alturaLinea = puntos; }

  // --- State -------------------------------------------------------------------
  PDF& damePDF() { return *pdf; }
  float dameX() const { return x; }
  float dameY() const { return y; }
  void ponY(float valor) { y = valor; }
  float dameYSeccion() const { return ySeccion; }
  void ponYSeccion(float valor) { ySeccion = valor; }
  float dameAlturaLinea() const { return alturaLinea; }
  float dameAnchoTexto() const { return anchoTexto; }
  float dameIndentado() const { return indentado; }
  float dameLimiteInferior() const { return limiteInferior; }
  int dameNumeroPagina() const { return numeroPagina; }
  const std::string& dameReferencia() const { return referencia; }
  const std::string& dameFecha() const { return fecha; }
  // Library entries written with a justification mark, and their kinds.
  std::vector<std::string>& dameNombresEntradas() { return nombresEntradas; }
  std::vector<std::string>& dameTiposEntradas() { return tiposEntradas; }

 protected:
  // The font of that name becomes the one that cells are measured in; with
  // a size, it is also set.
  int fuenteDe(const char* nombre);
  void fuenteTam(const char* nombre, float tamano);

 private:
  std::string numeroTitulo(int nivel, const std::string& titulo);
  bool chile() const;
  void linea(float x0, float y0, float x1, float y1);
  void trazos(float y0, std::initializer_list<float> desdeDerecha);
  void celda(const std::string& texto, float x0, float x1, float yy, Alineacion a);
  void titulosDos(const char* a, const char* b, float x0, float x1, float yy);
  void marcoValores(float yy);
  void filaValores(float y0, int k, const std::string& etiqueta, const std::string& a,
                   const std::string& b);
  void cabeceraValoresChile(float yy);
  void nota(float tamano, std::initializer_list<const char*> lineas);
  // A paragraph in the current font from (xx, yy), broken between words so
  // that no line runs past the width given; one line below the other.
  void parrafo(const std::string& texto, float xx, float yy, float ancho);
  void cambioPaginaCerramiento();
  void filaComprobacion(const std::string& tipo, const std::string& nombre);
  void filaAgrupada(const std::vector<std::string>& textos, const std::vector<float>& anchos,
                    const std::vector<bool>& enmarcadas, bool negrita);

  Directorios* directorios;
  Idioma* idioma;
  Version* version;
  std::unique_ptr<PDF> pdf;
  float limiteInferior = 0;
  float ySeccion = 0;
  int fuente = -1;
  int numeroPagina = 1;
  std::vector<std::string> nombresEntradas;
  std::vector<std::string> tiposEntradas;
  float anchoTexto;
  float alturaLinea;
  float indentado;
  float y = 0;
  float x = 0;
  std::string nombreProyecto;
  std::string fecha;
  std::string localidad;
  std::string region;
  std::string referencia;
  int capitulo = 0;
  int seccion = 0;
  int subseccion = 0;
  bool paginaAbierta = false;
  // The constructions' header waits for the first construction, so that
  // both go to the next page together when the construction does not fit.
  bool cabeceraCerramientosPendiente = false;
  bool textosEnteros_ = true;
  informe::Reloj reloj_;
};
