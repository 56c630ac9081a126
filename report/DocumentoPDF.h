#pragma once
// The general PDF document of the peak-load edition's reports: a cover, A4
// content pages with a header and a footer, numbered headings in three
// levels, figure captions, framed tables laid out from parallel lists of
// cell texts and column widths, text lines, legend squares, JPEG pictures,
// page breaks and landscape pages; and the fixed tables that describe the
// building and the library items it uses.
//
// The document keeps a cursor: most operations write at it and move it
// down, so a report is a plain sequence of calls.  Coordinates are PDF
// points from the lower left corner of the page.  Column widths are
// fractions of the table width W (page width less both margins).
#include <memory>
#include <string>
#include <vector>

#include "report/Celda.h"
#include "report/TextosInforme.h"

class PDF;
struct TablaSeccion;
namespace plataforma {
class InformePDF;
}
class Directorios;
class Version;


class DocumentoPDF {
 public:
  static constexpr float kU = 28.34f;        // one centimetre
  static constexpr float kMargen = 71.9836f; // side margin, 2.54 u
  static constexpr float kMargenPortada = 71.9836f;
  static constexpr float kInterlineaPortada = 18.0f;

  // A document with no file; it draws through `pdf` (a new one when null).
  explicit DocumentoPDF(std::unique_ptr<PDF> pdf = nullptr);
  ~DocumentoPDF();
  DocumentoPDF(const DocumentoPDF&) = delete;
  DocumentoPDF& operator=(const DocumentoPDF&) = delete;

  // The clock and random source (the system's unless set).
  void ponReloj(informe::Reloj reloj) { reloj_ = std::move(reloj); }

  // True when the file was created; otherwise the message and false.
  bool abrir(const std::string& ruta);
  // Item 0 the project name, item 1 the report's title.
  void escribirPortada(const std::vector<std::string>& lista);
  void nuevaPagina();
  void escribirCabeceraPie(PDF& pdf, int pagina);
  void finPagina();
  // True when the file was written.
  bool cerrar();

  void escribirTitulo(const std::string& titulo, int nivel);
  void escribirTituloEn(PDF& pdf, const std::string& titulo, int nivel, float x, float y);
  void escribirPieFigura(const std::string& texto);

  int escribirCabeceraTabla(const std::vector<std::string>& titulos,
                            const std::vector<float>& anchos);
  int escribirCabeceraTablaDoble(const std::vector<std::string>& titulos,
                                 const std::vector<float>& anchos);
  int escribirCabeceraTablaAgrupada(const std::vector<std::string>& titulos,
                                    const std::vector<float>& anchos,
                                    const std::vector<bool>& enmarcadas);
  void escribirFilaTabla(const std::vector<std::string>& textos, const std::vector<float>& anchos);
  int escribirFilaTexto(const std::vector<std::string>& textos, const std::vector<float>& anchos);
  void escribirFilaTablaAgrupada(const std::vector<std::string>& textos,
                                  const std::vector<float>& anchos,
                                  const std::vector<bool>& enmarcadas);
  void escribirImagen(const std::string& ruta, float escala);
  bool saltoPagina();
  bool saltoPaginaImagen();
  void escribirTextoCentrado(float x0, float x1, float y, const std::string& texto);
  void escribirTextoCelda(const std::string& texto, float x0, float x1, float y, Alineacion alineacion);
  void escribirTextoEn(const std::string& etiqueta, const std::string& valor, float columna);
  void escribirLinea(const std::string& etiqueta, const std::string& valor, float columna,
                     int tamano);
  void escribirLeyenda(const std::string& texto, float rojo, float verde, float azul);
  void ponColorRelleno(float rojo, float verde, float azul);
  void girarPagina(bool apaisada);
  void reiniciarMargenes();

  // --- The building and library description --------------------------
  // Each table: a title (numbered heading and header), a header (also
  // repeated after a page break) and a row of one element's row list.
  void escribirTituloDescripcion();
  void escribirCabeceraEspacios(PDF& pdf);
  void escribirEspacios(const std::vector<std::string>& fila);
  void escribirTituloCerramientosExteriores();
  void escribirCabeceraCerramientosExteriores(PDF& pdf);
  void escribirCerramientosExteriores(const std::vector<std::string>& fila);
  void escribirTituloCerramientosTerreno();
  void escribirCabeceraCerramientosTerreno(PDF& pdf);
  void escribirCerramientosTerreno(const std::vector<std::string>& fila);
  void escribirTituloCerramientosInteriores();
  void escribirCabeceraCerramientosInteriores(PDF& pdf);
  void escribirCerramientosInteriores(const std::vector<std::string>& fila);
  void escribirTituloHuecos();
  void escribirCabeceraHuecos(PDF& pdf);
  void escribirHuecos(const std::vector<std::string>& fila);
  void escribirTituloObstaculos();
  void escribirCabeceraObstaculos(PDF& pdf);
  void escribirObstaculos(const std::vector<std::string>& fila);
  void escribirTituloLamas();
  void escribirCabeceraLamas(PDF& pdf);
  void escribirLamas(const std::vector<std::string>& fila);
  void escribirTituloAcristalamientos();
  void escribirCabeceraAcristalamientos(PDF& pdf);
  void escribirAcristalamientos(const std::vector<std::string>& fila);
  void escribirTituloMarcos();
  void escribirCabeceraMarcos(PDF& pdf);
  void escribirMarcos(const std::vector<std::string>& fila);
  void escribirTituloCerramientos();
  void escribirCabeceraCerramientos(PDF& pdf);
  // The construction's row (name, U, weight), its layers' materials and
  // their thicknesses.
  void escribirCerramientos(const std::vector<std::string>& cerramiento,
                            const std::vector<std::string>& materiales,
                            const std::vector<std::string>& espesores);
  void escribirTituloMateriales();
  void escribirCabeceraMateriales(PDF& pdf);
  void escribirMateriales(const std::vector<std::string>& fila);

  // The document as a report sink, for the model's objects that write
  // their own sections (schedules, conditions): headings at level 1, framed
  // rows without styles, rules across the table width, cursor moves.
  plataforma::InformePDF& comoInforme();

  // --- State -------------------------------------------------------------
  PDF& damePDF() { return *pdf; }
  float dameX() const { return x; }
  float dameY() const { return y; }
  void ponY(float valor) { y = valor; }
  float dameYSeccion() const { return ySeccion; }
  void ponYSeccion(float valor) { ySeccion = valor; }
  float dameAlturaLinea() const { return alturaLinea; }
  void ponAlturaLinea(float puntos) { alturaLinea = puntos; }
  float dameLimiteInferior() const { return limiteInferior; }
  int dameNumeroPagina() const { return numeroPagina; }
  int dameAnchoPagina() const { return anchoPagina; }
  int dameAltoPagina() const { return altoPagina; }
  const std::string& dameFecha() const { return fecha; }
  int dameCapitulo() const { return capitulo; }
  int dameFigura() const { return figura; }
  // The table width W of the current page.
  float dameAnchoTabla() const { return static_cast<float>(anchoPagina) - 2 * kMargen; }

 private:
  class Sumidero;
  // One cell of a description table: its column, and where the cell ends
  // when not at the column's right edge (a distance from R, cm).
  struct CeldaSeccion {
    std::string texto;
    Alineacion alineacion = Alineacion::Izquierda;
    std::size_t columna = 0;
    float finDesdeR = -1;
    bool sinRecorte = false;  // centred whole, never shortened
  };
  void cabeceraSeccion(PDF& p, const TablaSeccion& tabla);
  void filaSeccion(const TablaSeccion& tabla, const std::vector<CeldaSeccion>& celdas);
  void escribirCeldasSeccion(const TablaSeccion& tabla, const std::vector<CeldaSeccion>& celdas);

  int fuenteDe(const char* nombre);
  std::string rutaLogo(const std::string& fichero) const;
  // One section table's heading and header.
  void escribirTituloTabla(const std::string& titulo, int nivel, void (DocumentoPDF::*cabecera)(PDF&));
  // Starts a row of a section table: page break (with the header again)
  // and the row's place.
  void empezarFilaSeccion(void (DocumentoPDF::*cabecera)(PDF&));
  float derecha() const { return static_cast<float>(anchoPagina) - xIndentado; }
  void dibujarFilaAgrupada(const std::vector<std::string>& textos, const std::vector<float>& anchos,
                           const std::vector<bool>& enmarcadas);
  void separadoresColumnas(const std::vector<float>& anchos, float y0);
  std::string numeroTitulo(int nivel, bool puntoFinal);

  Directorios* directorios;
  Version* version;
  std::unique_ptr<PDF> pdf;
  float limiteInferior = 0;
  float ySeccion = 0;
  float xIndentado;
  int fuente = -1;
  int numeroPagina = 1;
  std::string nombreProyecto;
  std::string fecha;
  float anchoTexto;
  float alturaLinea;
  int anchoPagina = 595;
  int altoPagina = 842;
  float x = 0;
  float y = 0;
  std::string textoCabecera;
  // Heading and figure numbers of this document.
  int capitulo = 0;
  int seccion = 0;
  int subseccion = 0;
  int figura = 0;
  informe::Reloj reloj_;
  std::unique_ptr<Sumidero> sumidero_;
};
