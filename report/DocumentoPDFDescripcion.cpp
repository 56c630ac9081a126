// The tables that describe the building and the library items it uses:
// spaces, closures by kind, windows with their obstacles and louvres,
// glazings and frames of the window types, constructions and materials.
//
// Every table runs from the indent to the right edge R = page width less
// the indent; its column boundaries are given as distances from R, in
// centimetres.  Rows are 0.8 cm high; the section y is the last row's y and
// the cursor one row below it.
#include <algorithm>
#include <string>
#include <vector>

#include "report/Celda.h"
#include "report/DocumentoPDF.h"
#include "report/PDF.h"

namespace {

// Short names for the two lengths the file's arithmetic repeats: cuts and row heights are written
// in centimetres and multiplied by u, so a row of 0.8 * u is 22.672 points.
constexpr float u = DocumentoPDF::kU;
constexpr float m = DocumentoPDF::kMargen;

// How a column title is set: from 0.1 cm inside the column's left edge, centred on one line, or
// centred on two lines with the unit below. The unit is drawn only for the last form; the other
// two leave it empty.
enum class Titulo { Izquierda, Centrado, DosLineas };

struct Columna {
  const char* nombre;
  const char* unidad;  // second line of a two-line title
  Titulo forma;
};

} // namespace

// Layout of one table. There must be one column more than there are cuts, because the first column
// starts at the indent and the last ends at R. The type stands outside the unnamed namespace
// because DocumentoPDF.h declares it at global scope for the class's private methods.
struct TablaSeccion {
  // Must decrease from one entry to the next, since each cut is both the right edge of one column
  // and the left edge of the following one.
  std::vector<float> cortes;  // boundaries, distances from R (cm), right to left
  std::vector<Columna> columnas;
};

namespace {
using Tabla = TablaSeccion;

// Worked widths: the cuts 11 and 8 put "Planta" from R - 11 cm to R - 8 cm, 3 cm wide; "Altura"
// takes the last 1.5 cm. The name column has no fixed width: it gets what is left between the
// indent and R - 11 cm.
const Tabla kEspacios = {{11, 8, 5, 3, 1.5f},
                         {{"Nombre", "", Titulo::Izquierda},
                          {"Planta", "", Titulo::Izquierda},
                          {"Uso", "", Titulo::Izquierda},
                          {"Clase", "higrometría", Titulo::DosLineas},
                          {"Área", "(m²)", Titulo::DosLineas},
                          {"Altura", "(m)", Titulo::DosLineas}}};
const Tabla kExteriores = {{11, 8, 4.5f, 3, 1.5f},
                           {{"Nombre", "", Titulo::Izquierda},
                            {"Construcción", "", Titulo::Izquierda},
                            {"Espacio", "", Titulo::Izquierda},
                            {"Color", "", Titulo::Centrado},
                            {"Área", "(m²)", Titulo::DosLineas},
                            {"Orient.", "", Titulo::Centrado}}};
// With no colour or orientation columns, the area is the last column here and ends at R.
const Tabla kTerreno = {{10, 6, 1.5f},
                        {{"Nombre", "", Titulo::Izquierda},
                         {"Construcción", "", Titulo::Izquierda},
                         {"Espacio", "", Titulo::Izquierda},
                         {"Área", "(m²)", Titulo::DosLineas}}};
const Tabla kInteriores = {{11, 7, 3, 1.5f},
                           {{"Nombre", "", Titulo::Izquierda},
                            {"Construcción", "", Titulo::Izquierda},
                            {"Espacio", "", Titulo::Izquierda},
                            {"Área", "(m²)", Titulo::DosLineas},
                            {"Orient.", "", Titulo::Centrado}}};
const Tabla kHuecos = {{10.5f, 8, 5.5f, 3, 1.5f},
                       {{"Nombre", "", Titulo::Izquierda},
                        {"Acristalamiento", "", Titulo::Izquierda},
                        {"Marco", "", Titulo::Izquierda},
                        {"Espacio", "", Titulo::Izquierda},
                        {"Área", "(m²)", Titulo::DosLineas},
                        {"Orient.", "", Titulo::Centrado}}};
const Tabla kObstaculos = {{10, 7.5f, 5, 2.5f},
                           {{"Nombre", "", Titulo::Izquierda},
                            {"Retranqueo", "(m)", Titulo::DosLineas},
                            {"Voladizo", "(m)", Titulo::DosLineas},
                            {"Sal. Der.", "(m)", Titulo::DosLineas},
                            {"Sal. Izq.", "(m)", Titulo::DosLineas}}};
const Tabla kLamas = {{10, 7.5f, 5, 2.5f},
                      {{"Nombre", "", Titulo::Izquierda},
                       {"TipoLama", "", Titulo::Centrado},
                       {"Ancho", "(m)", Titulo::DosLineas},
                       {"Distancia", "(m)", Titulo::DosLineas},
                       {"Ángulo", "º", Titulo::DosLineas}}};
const Tabla kAcristalamientos = {{6, 3.5f, 1},
                                 {{"Nombre", "", Titulo::Izquierda},
                                  {"U", "(W/m²K)", Titulo::DosLineas},
                                  {"Factor solar", "", Titulo::Centrado},
                                  {"Just.", "", Titulo::Centrado}}};
// The first cut lies closest to R of all these tables, so frames have the widest name column;
// escribirMarcos ends some names before it.
const Tabla kMarcos = {{4, 1},
                       {{"Nombre", "", Titulo::Izquierda},
                        {"U", "(W/m²K)", Titulo::DosLineas},
                        {"Just.", "", Titulo::Centrado}}};
// escribirCerramientos draws these same cuts from a list of its own, so a change here has to be
// repeated there or the layers' lines will not meet the header's.
const Tabla kCerramientos = {{10, 8.5f, 7, 1.5f},
                             {{"Nombre", "", Titulo::Izquierda},
                              {"U", "(W/m²K)", Titulo::DosLineas},
                              {"Peso", "(kg/m²)", Titulo::DosLineas},
                              {"Material", "", Titulo::Izquierda},
                              {"Espesor", "(m)", Titulo::DosLineas}}};
// The materials' name title is centred over the room up to 10 cm from R.
const Tabla kMateriales = {{9.2f, 7.55f, 5.9f, 4.25f, 2.6f, 0.75f},
                           {{"Nombre", "", Titulo::Centrado},
                            {"K", "(W/mK)", Titulo::DosLineas},
                            {"e", "(kg/m³)", Titulo::DosLineas},
                            {"cp", "(J/kgK)", Titulo::DosLineas},
                            {"R", "(m²K/W)", Titulo::DosLineas},
                            {"Z", "(m²sPa/Kg)", Titulo::DosLineas},
                            {"Just.", "", Titulo::Centrado}}};

// Lets a row list be shorter than its table: a missing item prints as a blank cell instead of
// reading past the end. The static string keeps the returned reference valid in that case;
// otherwise the reference lives as long as fila does.
const std::string& item(const std::vector<std::string>& fila, std::size_t i) {
  static const std::string vacio;
  return i < fila.size() ? fila[i] : vacio;
}

} // namespace

// Left and right edge of column i of a table.
static void bordes(const std::vector<float>& cortes, std::size_t i, float indent, float r, float& x0,
                   float& x1) {
  // Column i lies between cuts i - 1 and i, so i may be at most cortes.size(). For the cuts {4,
  // 1}, column 0 runs from the indent to r - 4 * u, column 1 to r - u, and column 2 from there to
  // r.
  x0 = i == 0 ? indent : r - cortes[i - 1] * u;
  x1 = i >= cortes.size() ? r : r - cortes[i] * u;
}

// Draws the header with its bottom edge at the cursor and leaves both y and ySeccion on that edge.
// The first row then needs only to go down 0.8 cm to touch it. The titles go through
// escribirTextoCentrado, which is given no PDF, so p has to be the document's own one for box and
// titles to land together.
void DocumentoPDF::cabeceraSeccion(PDF& p, const TablaSeccion& tabla) {
  // Comes before derecha(), which reads xIndentado.
  reiniciarMargenes();
  ySeccion = y;
  const float r = derecha();
  x = r;
  // The box's right edge is xIndentado + anchoTexto, while the cuts are measured from R; the two
  // agree only while anchoTexto equals R less the indent.
  p.rect(xIndentado, y, anchoTexto, 0.8f * u);
  for (float c : tabla.cortes) {
    p.moveto(r - c * u, y);
    p.lineto(r - c * u, y + 0.8f * u);
  }
  // The box and its cuts form one path, stroked before any text is shown.
  p.stroke();
  fuente = p.findfont("Helvetica-Bold", "winansi", 0);
  p.setfont(fuente, 8);
  for (std::size_t i = 0; i < tabla.columnas.size(); ++i) {
    const Columna& c = tabla.columnas[i];
    float x0, x1;
    bordes(tabla.cortes, i, xIndentado, r, x0, x1);
    // Recognised by address, so the special case works only when kMateriales itself is passed, not
    // a copy. The column ends at R - 9.2 cm but its title is centred up to R - 10 cm, the same
    // limit escribirMateriales gives the names.
    if (&tabla == &kMateriales && i == 0) {
      x0 = xIndentado + 0.1f * u;
      x1 = r - 10 * u;
    }
    switch (c.forma) {
      case Titulo::Izquierda: p.show_xy(c.nombre, x0 + 0.1f * u, y + 0.3f * u); break;
      case Titulo::Centrado: escribirTextoCentrado(x0, x1, y + 0.3f * u, c.nombre); break;
      // Name and unit sit 0.5 and 0.1 cm above the row's bottom, on either side of the 0.3 cm
      // height used for one-line titles.
      case Titulo::DosLineas:
        escribirTextoCentrado(x0, x1, y + 0.5f * u, c.nombre);
        escribirTextoCentrado(x0, x1, y + 0.1f * u, c.unidad);
        break;
    }
  }
}

// Must run before filaSeccion, which draws at the y set here. The row's place is counted from
// ySeccion, not from the cursor: with a header at 400 the first row is at 377.328 and the second
// at 354.656.
void DocumentoPDF::empezarFilaSeccion(void (DocumentoPDF::*cabecera)(PDF&)) {
  reiniciarMargenes();
  // The page check comes before the row's place is taken, because a repeated header resets
  // ySeccion and the row has to hang from that new header.
  if (saltoPagina()) (this->*cabecera)(*pdf);
  ySeccion -= 0.8f * u;
  y = ySeccion;
}

// Draws one framed row with its bottom at y, then moves only the cursor down. ySeccion stays on
// this row, so the next empezarFilaSeccion goes down from it by exactly one row.
void DocumentoPDF::filaSeccion(const TablaSeccion& tabla, const std::vector<CeldaSeccion>& celdas) {
  const float r = derecha();
  pdf->rect(xIndentado, y, anchoTexto, 0.8f * u);
  for (float c : tabla.cortes) {
    pdf->moveto(r - c * u, y);
    pdf->lineto(r - c * u, y + 0.8f * u);
  }
  pdf->stroke();
  escribirCeldasSeccion(tabla, celdas);
  y -= 0.8f * u;
}

// Writes cells without any lines and without moving the cursor, so escribirCerramientos can use it
// twice on one row: for the construction's cells and for a layer's.
void DocumentoPDF::escribirCeldasSeccion(const TablaSeccion& tabla, const std::vector<CeldaSeccion>& celdas) {
  const float r = derecha();
  // The returned value is dropped and fuente is used below, so this call is relied on to leave the
  // plain font there; a header just drawn leaves the bold one.
  fuenteDe("Helvetica");
  pdf->setfont(fuente, 8);
  for (const CeldaSeccion& c : celdas) {
    float x0, x1;
    bordes(tabla.cortes, c.columna, xIndentado, r, x0, x1);
    // Zero is a real distance, meaning the cell ends at R itself; only a negative value, the
    // default, keeps the column's own edge.
    if (c.finDesdeR >= 0) x1 = r - c.finDesdeR * u;
    if (c.sinRecorte)
      escribirTextoCentrado(x0, x1, y + 0.3f * u, c.texto);
    else
      informe::escribirTextoEntero(*pdf, fuente, c.texto, x0, x1, y + 0.3f * u, c.alineacion);
  }
}

void DocumentoPDF::escribirTituloTabla(const std::string& titulo, int nivel,
                                       void (DocumentoPDF::*cabecera)(PDF&)) {
  // Starts from the last row of the table before, so ySeccion must still hold that row's y when a
  // new title is asked for.
  ySeccion -= 1.5f * u;
  // The heading goes with its header and first row: where that row could
  // not be written on this page (a construction's block needs its first
  // layer above the lower limit, another table its header above the rows'
  // limit), all three begin the next page.
  const bool cerramientos = cabecera == &DocumentoPDF::escribirCabeceraCerramientos;
  // The lowest point that must stay above the limit: 1.5 cm down to the header plus 0.8 cm for a
  // first layer, or the header alone with 50 points of tolerance. With ySeccion at 157.49 and the
  // limit at 100, constructions give 92.308 and move to the next page, while another table gives
  // 164.98 and stays.
  const float primera = cerramientos ? ySeccion - 2.3f * u : ySeccion - 1.5f * u + 50;
  // Pushes the cursor under the limit so that the page check that follows breaks; min leaves a
  // cursor that is already lower where it is. The false position does no harm, as y is set again
  // before the header.
  if (primera < limiteInferior) y = std::min(y, limiteInferior - 51);
  // The same 4.8 cm drop that escribirTituloDescripcion takes from the top of the page, here
  // applied to the ySeccion found after the break.
  if (saltoPagina()) ySeccion -= 4.8f * u;
  escribirTituloEn(*pdf, titulo, nivel, m, ySeccion);
  // The header takes its place from y, 42.51 points under the heading, and then copies it to
  // ySeccion, from which the rows are counted.
  y = ySeccion - 1.5f * u;
  (this->*cabecera)(*pdf);
}

// --- Spaces -------------------------------------------------------------------

void DocumentoPDF::escribirTituloDescripcion() {
  // Positions come from the page height and no page break is checked, so this needs a page whose
  // upper part is still free. On an 842 point page the chapter heading is at 705.968, "Espacios"
  // at 663.458 and the table header at 612.446.
  const float ph = static_cast<float>(altoPagina);
  escribirTituloEn(*pdf, "DESCRIPCIÓN GEOMÉTRICA Y CONSTRUCTIVA", 0, m, ph - 4.8f * u);
  ySeccion = ph - 6.3f * u;
  escribirTituloEn(*pdf, "Espacios", 1, m, ySeccion);
  ySeccion -= 1.8f * u;
  y = ySeccion;
  escribirCabeceraEspacios(*pdf);
}

// Binds the table to the signature that escribirTituloTabla and empezarFilaSeccion take as a
// member pointer; the other header methods do the same for their tables.
void DocumentoPDF::escribirCabeceraEspacios(PDF& p) { cabeceraSeccion(p, kEspacios); }

void DocumentoPDF::escribirEspacios(const std::vector<std::string>& f) {
  empezarFilaSeccion(&DocumentoPDF::escribirCabeceraEspacios);
  // The last number of each cell is its column, not its place in the list; here the two match.
  // Text is aligned left and figures right.
  filaSeccion(kEspacios, {{item(f, 0), Alineacion::Izquierda, 0},
                           {item(f, 1), Alineacion::Izquierda, 1},
                           {item(f, 2), Alineacion::Izquierda, 2},
                           {item(f, 3), Alineacion::Derecha, 3},
                           {item(f, 4), Alineacion::Derecha, 4},
                           {item(f, 5), Alineacion::Derecha, 5}});
}

// --- Closures ------------------------------------------------------------------

void DocumentoPDF::escribirTituloCerramientosExteriores() {
  escribirTituloTabla("Cerramientos exteriores", 1,
                      &DocumentoPDF::escribirCabeceraCerramientosExteriores);
}

void DocumentoPDF::escribirCabeceraCerramientosExteriores(PDF& p) { cabeceraSeccion(p, kExteriores); }

void DocumentoPDF::escribirCerramientosExteriores(const std::vector<std::string>& f) {
  empezarFilaSeccion(&DocumentoPDF::escribirCabeceraCerramientosExteriores);
  // Item 3 is right-aligned although its title is centred: the cell's alignment is independent of
  // the title's form.
  filaSeccion(kExteriores, {{item(f, 0), Alineacion::Izquierda, 0},
                             {item(f, 1), Alineacion::Izquierda, 1},
                             {item(f, 2), Alineacion::Izquierda, 2},
                             {item(f, 3), Alineacion::Derecha, 3},
                             {item(f, 4), Alineacion::Derecha, 4},
                             {item(f, 5), Alineacion::Centrado, 5}});
}

void DocumentoPDF::escribirTituloCerramientosTerreno() {
  escribirTituloTabla("Cerramientos en contacto con el terreno", 1,
                      &DocumentoPDF::escribirCabeceraCerramientosTerreno);
}

void DocumentoPDF::escribirCabeceraCerramientosTerreno(PDF& p) { cabeceraSeccion(p, kTerreno); }

void DocumentoPDF::escribirCerramientosTerreno(const std::vector<std::string>& f) {
  empezarFilaSeccion(&DocumentoPDF::escribirCabeceraCerramientosTerreno);
  // Column 3 equals the number of cuts, so bordes gives it R as its right edge.
  filaSeccion(kTerreno, {{item(f, 0), Alineacion::Izquierda, 0},
                          {item(f, 1), Alineacion::Izquierda, 1},
                          {item(f, 2), Alineacion::Izquierda, 2},
                          {item(f, 3), Alineacion::Derecha, 3}});
}

void DocumentoPDF::escribirTituloCerramientosInteriores() {
  escribirTituloTabla("Cerramientos interiores", 1,
                      &DocumentoPDF::escribirCabeceraCerramientosInteriores);
}

void DocumentoPDF::escribirCabeceraCerramientosInteriores(PDF& p) { cabeceraSeccion(p, kInteriores); }

void DocumentoPDF::escribirCerramientosInteriores(const std::vector<std::string>& f) {
  empezarFilaSeccion(&DocumentoPDF::escribirCabeceraCerramientosInteriores);
  // The row has no colour, so the area is item 3 here and item 4 in the exterior closures' row.
  filaSeccion(kInteriores, {{item(f, 0), Alineacion::Izquierda, 0},
                             {item(f, 1), Alineacion::Izquierda, 1},
                             {item(f, 2), Alineacion::Izquierda, 2},
                             {item(f, 3), Alineacion::Derecha, 3},
                             {item(f, 4), Alineacion::Centrado, 4}});
}

// --- Windows ---------------------------------------------------------------------

void DocumentoPDF::escribirTituloHuecos() {
  escribirTituloTabla("Huecos", 1, &DocumentoPDF::escribirCabeceraHuecos);
}

void DocumentoPDF::escribirCabeceraHuecos(PDF& p) { cabeceraSeccion(p, kHuecos); }

void DocumentoPDF::escribirHuecos(const std::vector<std::string>& f) {
  empezarFilaSeccion(&DocumentoPDF::escribirCabeceraHuecos);
  filaSeccion(kHuecos, {{item(f, 0), Alineacion::Izquierda, 0},
                         {item(f, 1), Alineacion::Izquierda, 1},
                         {item(f, 2), Alineacion::Izquierda, 2},
                         {item(f, 3), Alineacion::Izquierda, 3},
                         {item(f, 4), Alineacion::Derecha, 4},
                         {item(f, 5), Alineacion::Centrado, 5}});
}

void DocumentoPDF::escribirTituloObstaculos() {
  // Level 2 places it, like the louvres, glazings and frames, under the last level 1 heading
  // written.
  escribirTituloTabla("Obstáculos de fachada", 2, &DocumentoPDF::escribirCabeceraObstaculos);
}

void DocumentoPDF::escribirCabeceraObstaculos(PDF& p) { cabeceraSeccion(p, kObstaculos); }

void DocumentoPDF::escribirObstaculos(const std::vector<std::string>& f) {
  empezarFilaSeccion(&DocumentoPDF::escribirCabeceraObstaculos);
  filaSeccion(kObstaculos, {{item(f, 0), Alineacion::Izquierda, 0},
                             {item(f, 1), Alineacion::Derecha, 1},
                             {item(f, 2), Alineacion::Derecha, 2},
                             {item(f, 3), Alineacion::Derecha, 3},
                             {item(f, 4), Alineacion::Derecha, 4}});
}

void DocumentoPDF::escribirTituloLamas() {
  escribirTituloTabla("Lamas", 2, &DocumentoPDF::escribirCabeceraLamas);
}

void DocumentoPDF::escribirCabeceraLamas(PDF& p) { cabeceraSeccion(p, kLamas); }

void DocumentoPDF::escribirLamas(const std::vector<std::string>& f) {
  // An empty list returns before empezarFilaSeccion, so it neither breaks the page nor leaves a
  // blank row.
  if (f.empty()) return;
  empezarFilaSeccion(&DocumentoPDF::escribirCabeceraLamas);
  filaSeccion(kLamas, {{item(f, 0), Alineacion::Izquierda, 0},
                        {item(f, 1), Alineacion::Izquierda, 1},
                        {item(f, 2), Alineacion::Derecha, 2},
                        {item(f, 3), Alineacion::Derecha, 3},
                        {item(f, 4), Alineacion::Derecha, 4}});
}

// --- Glazings and frames of the window types -----------------------------------

void DocumentoPDF::escribirTituloAcristalamientos() {
  escribirTituloTabla("Acristalamientos", 2, &DocumentoPDF::escribirCabeceraAcristalamientos);
}

void DocumentoPDF::escribirCabeceraAcristalamientos(PDF& p) { cabeceraSeccion(p, kAcristalamientos); }

void DocumentoPDF::escribirAcristalamientos(const std::vector<std::string>& f) {
  if (f.empty()) return;
  empezarFilaSeccion(&DocumentoPDF::escribirCabeceraAcristalamientos);
  // A glazing without a name of its own shows the window type's after it.
  const std::string nombre = item(f, 0) == " -- " ? item(f, 0) + item(f, 1) : item(f, 0);
  // Item 1 serves only to complete the name and has no column, so from column 1 on each cell takes
  // the item one place further along.
  filaSeccion(kAcristalamientos, {{nombre, Alineacion::Izquierda, 0},
                                   {item(f, 2), Alineacion::Derecha, 1},
                                   {item(f, 3), Alineacion::Derecha, 2},
                                   {item(f, 4), Alineacion::Centrado, 3}});
}

void DocumentoPDF::escribirTituloMarcos() {
  escribirTituloTabla("Marcos", 2, &DocumentoPDF::escribirCabeceraMarcos);
}

void DocumentoPDF::escribirCabeceraMarcos(PDF& p) { cabeceraSeccion(p, kMarcos); }

void DocumentoPDF::escribirMarcos(const std::vector<std::string>& f) {
  if (f.empty()) return;
  empezarFilaSeccion(&DocumentoPDF::escribirCabeceraMarcos);
  CeldaSeccion nombre{item(f, 0), Alineacion::Izquierda, 0};
  if (item(f, 0) == " -- ") {
    nombre.texto = item(f, 0) + item(f, 1);
    // A combined name ends 6 cm from R, 2 cm short of the column's cut at 4 cm; a plain name may
    // use the whole column.
    nombre.finDesdeR = 6;
  }
  filaSeccion(kMarcos, {nombre,
                         {item(f, 2), Alineacion::Derecha, 1},
                         {item(f, 3), Alineacion::Centrado, 2}});
}

// --- Constructions -----------------------------------------------------------------

void DocumentoPDF::escribirTituloCerramientos() {
  escribirTituloTabla("Composición de Cerramientos", 1, &DocumentoPDF::escribirCabeceraCerramientos);
}

void DocumentoPDF::escribirCabeceraCerramientos(PDF& p) { cabeceraSeccion(p, kCerramientos); }

void DocumentoPDF::escribirCerramientos(const std::vector<std::string>& cerramiento,
                                        const std::vector<std::string>& materiales,
                                        const std::vector<std::string>& espesores) {
  // Kept apart because the same three cells are written again whenever the block continues on
  // another page. They fill columns 0 to 2, the layers columns 3 and 4.
  const std::vector<CeldaSeccion> cabeza = {{item(cerramiento, 0), Alineacion::Izquierda, 0},
                                            {item(cerramiento, 1), Alineacion::Derecha, 1},
                                            {item(cerramiento, 2), Alineacion::Derecha, 2}};
  reiniciarMargenes();
  // A block begins where its first layer fits: its name, U value and weight
  // never stand alone at a page's foot.
  if (!materiales.empty() && ySeccion - 0.8f * u < limiteInferior) y = std::min(y, limiteInferior - 51);
  // The header sets ySeccion to its own place, so the first row below is counted from it whether
  // or not the page changed.
  if (saltoPagina()) escribirCabeceraCerramientos(*pdf);
  ySeccion -= 0.8f * u;
  y = ySeccion;
  escribirCeldasSeccion(kCerramientos, cabeza);
  const float r = derecha();
  // Captures y by reference: the rule falls wherever the cursor is at the moment of the call, so y
  // has to be placed before calling it.
  auto regla = [&] {
    pdf->moveto(xIndentado, y);
    pdf->lineto(r, y);
    pdf->stroke();
  };
  for (std::size_t i = 0; i < materiales.size(); ++i) {
    // A block that reaches the bottom is closed and goes on, with its
    // construction's cells again, on the next page.
    if (y < limiteInferior) {
      // The cursor is already one row below the last layer drawn; going back up puts the closing
      // rule on that layer's bottom edge.
      y += 0.8f * u;
      regla();
      // The old page is closed, rule included, before the new one begins; the header then starts
      // from the y the new page leaves.
      finPagina();
      nuevaPagina();
      escribirCabeceraCerramientos(*pdf);
      ySeccion -= 0.8f * u;
      y = ySeccion;
      escribirCeldasSeccion(kCerramientos, cabeza);
    }
    // Only vertical lines are drawn, so the layers read as one block with no rules between them.
    // Here 0 stands for the indent, not for a distance from R; the line at R is added after the
    // loop.
    for (float c : {0.0f, 10.0f, 8.5f, 7.0f, 1.5f}) {
      const float xc = c == 0.0f ? xIndentado : r - c * u;
      pdf->moveto(xc, y);
      pdf->lineto(xc, y + 0.8f * u);
    }
    pdf->moveto(r, y);
    pdf->lineto(r, y + 0.8f * u);
    pdf->stroke();
    // Thicknesses are paired with materials by index, and a missing one leaves its cell blank.
    escribirCeldasSeccion(kCerramientos, {{materiales[i], Alineacion::Izquierda, 3},
                                           {item(espesores, i), Alineacion::Derecha, 4}});
    y -= 0.8f * u;
  }
  // Undoes the loop's last step. With two layers from 300, y goes to 277.328 and 254.656, then
  // back to 277.328, the bottom of the second layer, where the rule is drawn.
  y += 0.8f * u;
  regla();
  // The section y becomes the last layer's, so the next block starts one row below. Unlike after
  // filaSeccion, the cursor stays on that row too, which is why a new block tests ySeccion less a
  // row.
  ySeccion = y;
}

// --- Materials -------------------------------------------------------------------------

void DocumentoPDF::escribirTituloMateriales() {
  escribirTituloTabla("Materiales", 1, &DocumentoPDF::escribirCabeceraMateriales);
}

void DocumentoPDF::escribirCabeceraMateriales(PDF& p) { cabeceraSeccion(p, kMateriales); }

void DocumentoPDF::escribirMateriales(const std::vector<std::string>& f) {
  empezarFilaSeccion(&DocumentoPDF::escribirCabeceraMateriales);
  CeldaSeccion nombre{item(f, 0), Alineacion::Izquierda, 0};
  // Names stop 0.8 cm before the column's cut at 9.2 cm, in line with the header's title.
  nombre.finDesdeR = 10;
  CeldaSeccion just{item(f, 7), Alineacion::Centrado, 6};
  // Makes the cell go through escribirTextoCentrado, with its text unaltered, in the 0.75 cm
  // column.
  just.sinRecorte = true;
  // Item 1 chooses which figures the material has. With this exact word, items 2 to 5 fill K, e,
  // cp and Z and R shows a dash; with any other text, or none, only R is filled, from item 6. Item
  // 7 is shown in both cases.
  if (item(f, 1) == "PROPIEDADES")
    filaSeccion(kMateriales, {nombre,
                               {item(f, 2), Alineacion::Derecha, 1},
                               {item(f, 3), Alineacion::Derecha, 2},
                               {item(f, 4), Alineacion::Derecha, 3},
                               {"-", Alineacion::Centrado, 4},
                               {item(f, 5), Alineacion::Derecha, 5},
                               just});
  else
    filaSeccion(kMateriales, {nombre,
                               {"-", Alineacion::Derecha, 1},
                               {"-", Alineacion::Derecha, 2},
                               {"-", Alineacion::Derecha, 3},
                               {item(f, 6), Alineacion::Centrado, 4},
                               {"-", Alineacion::Derecha, 5},
                               just});
}
