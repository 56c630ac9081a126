// The project report's own sections, written with the document's blocks:
// cover, general data, compliance verdicts, minimum requirements, the
// building description, the library tables, the results by space and the
// check list.  Positions are in points from the page's lower left corner;
// xr is the right edge of the table rows.
#include <cmath>
#include <new>

#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/LeerBDL.h"
#include "core/Util.h"
#include "core/Version.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "report/AjustesInforme.h"
#include "report/DocumentoPDFVatro.h"
#include "report/PDF.h"
#include "results/compliance/RegistroRequisitos.h"

namespace {

constexpr float u = DocumentoPDFVatro::kU;
constexpr float m = DocumentoPDFVatro::kMargen;
constexpr float kAncho = DocumentoPDFVatro::kAncho;
constexpr float kAlto = DocumentoPDFVatro::kAlto;

const std::string& en(const std::vector<std::string>& lista, std::size_t i) {
  static const std::string vacio;
  return i < lista.size() ? lista[i] : vacio;
}

// The notices of the requirement groups, in the order of the report.
struct Grupo {
  const char* clave;
  int aviso;
};
constexpr Grupo kGrupos[] = {{"REQUERIMIENTOS MÍNIMOS", 3},
                             {"PERMEABILIDAD", 2},
                             {"CONDENSACIONES SUPERFICIALES", 0},
                             {"CONDENSACIONES INTERSTICIALES", 1},
                             {"CONDENSACIONES SUPERFICIALES EN PUENTES TERMICOS", 4}};

// The shortest text of a value ("50", "62.5").
std::string corto(float v) {
  std::string t = plataforma::formatoDecimales(v, 6);
  if (t.find('.') != std::string::npos) {
    while (!t.empty() && t.back() == '0') t.pop_back();
    if (!t.empty() && t.back() == '.') t.pop_back();
  }
  return t;
}

} // namespace

// --- Helpers --------------------------------------------------------------------

bool DocumentoPDFVatro::chile() const { return idioma->dameIdioma() == Idioma::kChileno; }

void DocumentoPDFVatro::fuenteTam(const char* nombre, float tamano) {
  fuenteDe(nombre);
  pdf->setfont(fuente, tamano);
}

void DocumentoPDFVatro::linea(float x0, float y0, float x1, float y1) {
  pdf->moveto(x0, y0);
  pdf->lineto(x1, y1);
  pdf->stroke();
}

// Vertical strokes one line high from y0, at distances from xr.
void DocumentoPDFVatro::trazos(float y0, std::initializer_list<float> desdeDerecha) {
  const float xr = kAncho - indentado;
  for (float d : desdeDerecha) linea(xr - d, y0, xr - d, y0 + alturaLinea);
}

void DocumentoPDFVatro::celda(const std::string& texto, float x0, float x1, float yy, Alineacion a) {
  escribirTextoCelda(texto, x0, x1, yy, a);
}

// A two-line title centred between x0 and x1 over a row at yy.
void DocumentoPDFVatro::titulosDos(const char* a, const char* b, float x0, float x1, float yy) {
  escribirTextoCentrado(x0, x1, yy + 0.5f * u, a);
  escribirTextoCentrado(x0, x1, yy + 0.1f * u, b);
}

// --- Cover and general data ------------------------------------------------------------

void DocumentoPDFVatro::escribirPortada(const std::vector<std::string>& datos) {
  ponDatosCabecera(en(datos, 0), en(datos, 1), en(datos, 7));
  const bool murvane = version->dameVersion() == Version::kMurvaneRux;
  const char* logo = murvane ? "LogoM.jpg" : chile() ? "VChile.jpg" : "VLogo.jpg";
  generarReferencia();

  if (paginaAbierta) finPagina();
  pdf->begin_page(kAncho, kAlto);
  fuenteTam("Helvetica-Bold", 12);
  pdf->setlinewidth(2);
  linea(m, kAlto - 4.2f * u, kAncho - m, kAlto - 4.2f * u);
  pdf->setfont(fuente, 24);
  if (chile()) {
    escribirTextoCentrado(m, kAncho - m, kAlto - 2.8f * u, "Certificación de Comportamiento");
    escribirTextoCentrado(m, kAncho - m, kAlto - 3.8f * u, "Térmico de la Edificación");
  } else {
    pdf->show_xy(murvane ? "Calificación Energética" : "Código Técnico de la Edificación", 1.5f * m,
                 kAlto - 3.8f * u);
  }
  // Without the logo the lines stand where they would stand under it.
  float yy = kAlto - 14 * u;
  const std::string ruta = directorios->dameRutaLibreria(logo);
  if (plataforma::existeFichero(ruta)) {
    const int imagen = pdf->open_JPEG(ruta);
    if (imagen >= 0) {
      const float w = static_cast<float>(pdf->get_image_width(imagen));
      const float h = static_cast<float>(pdf->get_image_height(imagen));
      pdf->place_image(imagen, 297 - 0.25f * w, yy - 2 * u, 0.5f);
      pdf->close_image(imagen);
      yy -= 0.25f * h;
    }
  }
  pdf->setfont(fuente, 12);
  const float xx = m + u;
  std::vector<std::string> lineas{"Proyecto: " + nombreProyecto, "Fecha: " + fecha};
  if (!murvane) {
    lineas.push_back((chile() ? "Comuna: " : "Localidad: ") + localidad);
    lineas.push_back((chile() ? "Región: " : "Comunidad: ") + region);
  }
  for (const std::string& l : lineas) {
    yy -= 18;
    celda(l, xx, kAncho - m, yy, Alineacion::Derecha);
  }
  pdf->setlinewidth(2);
  linea(m, 3 * u, kAncho - m, 3 * u);
  pdf->setfont(fuente, 8);
  if (!murvane && chile()) pdf->show_xy(informe::ministerioChile(), m, 2.7f * u);
  pdf->setfont(fuente, 12);
  pdf->end_page();
  pdf->setlinewidth(1);
}

void DocumentoPDFVatro::escribirDatosGenerales(const std::vector<std::string>& datos) {
  static const char* const kEtiquetas[] = {"Nombre del Proyecto",   "Localidad",
                                           "Dirección del Proyecto", "Autor del Proyecto",
                                           "Autor de la Calificación", "E-mail de contacto",
                                           "Tipo de edificio",      "Comunidad Autónoma",
                                           "Teléfono de contacto"};
  static const char* const kEtiquetasChile[] = {"Nombre del Proyecto",   "Comuna",
                                                "Dirección del Proyecto", "Autor del Proyecto",
                                                "Evaluador del Proyecto", "E-mail de contacto",
                                                "Tipo de edificio",      "Región",
                                                "Teléfono de contacto"};
  const char* const* etiquetas = chile() ? kEtiquetasChile : kEtiquetas;
  // The last row: where and in which zone the building is calculated.
  const char* const climaticas[2] = {"Localidad climática", chile() ? "Zona térmica" : "Zona climática"};
  reiniciarMargenes();
  escribirTituloSeccion(*pdf, "DATOS GENERALES", 0, m, kAlto - 4.8f * u);
  const float lh = alturaLinea;
  auto cuadro = [&](float cx, float ancho, float yk, const char* etiqueta, const std::string& valor) {
    fuenteTam("Helvetica-Bold", 8);
    pdf->show_xy(etiqueta, cx + 0.3f * u, yk + 0.5f * u);
    fuenteTam("Helvetica", 8);
    celda(valor, cx + 1.3f * u, cx + ancho, yk + 0.1f * u, Alineacion::Izquierda);
  };
  float yk = 0;
  for (int k = 0; k < 8; ++k) {
    yk = kAlto - 6.9f * u - static_cast<float>(k) * lh;
    pdf->rect(indentado, yk, anchoTexto, lh);
    const bool partida = k == 1 || k == 5 || k == 7;
    if (partida) pdf->rect(indentado, yk, anchoTexto / 2, lh);
    pdf->stroke();
    const float ancho = partida ? anchoTexto / 2 : anchoTexto;
    const float derecha = indentado + anchoTexto / 2;
    if (k < 6) cuadro(indentado, ancho, yk, etiquetas[k], en(datos, static_cast<std::size_t>(k)));
    else if (k == 6) cuadro(indentado, ancho, yk, etiquetas[6], en(datos, 9));
    else cuadro(indentado, ancho, yk, climaticas[0], en(datos, 10));
    if (k == 1) cuadro(derecha, anchoTexto / 2, yk, etiquetas[7], en(datos, 7));
    if (k == 5) cuadro(derecha, anchoTexto / 2, yk, etiquetas[8], en(datos, 8));
    if (k == 7) cuadro(derecha, anchoTexto / 2, yk, climaticas[1], en(datos, 11));
  }
  y = yk;
  ySeccion = y;
  fuenteTam("Helvetica", 8);
}

// --- Compliance -----------------------------------------------------------------------

void DocumentoPDFVatro::filaValores(float y0, int k, const std::string& etiqueta,
                                    const std::string& a, const std::string& b) {
  const float xr = kAncho - indentado;
  const float yk = y0 - static_cast<float>(k) * alturaLinea;
  fuenteTam("Helvetica", 8);
  pdf->rect(indentado, yk, anchoTexto, alturaLinea);
  pdf->stroke();
  trazos(yk, {3 * u, 6 * u});
  pdf->show_xy(etiqueta, indentado + 0.1f * u, yk + 0.3f * u);
  celda(a, xr - 6 * u, xr - 3 * u, yk + 0.3f * u, Alineacion::Derecha);
  celda(b, xr - 3 * u, xr, yk + 0.3f * u, Alineacion::Derecha);
}

void DocumentoPDFVatro::escribirConformidad(bool cumple, const std::vector<std::string>& r) {
  reiniciarMargenes();
  const float xr = kAncho - indentado;
  escribirTituloSeccion(*pdf, "CONFORMIDAD CON LA REGLAMENTACIÓN", 0, m, ySeccion - 1.7f * u);
  ySeccion -= 1.7f * u;
  fuenteTam("Helvetica", 10);
  pdf->show_xy(plataforma::formatoC("  El edificio descrito en este informe %s con la reglamentación "
                                    "establecida por el código",
                                    cumple ? "CUMPLE" : "NO CUMPLE"),
               indentado, ySeccion - u);
  pdf->continue_text("técnico de la edificación, en su documento básico HE1.");
  ySeccion -= 3 * u;
  y = ySeccion;
  fuenteTam("Helvetica", 8);
  pdf->rect(xr - 6 * u, y, 6 * u, alturaLinea);
  pdf->stroke();
  trazos(y, {3 * u});
  celda("Calefacción", xr - 6 * u, xr - 3 * u, y + 0.3f * u, Alineacion::Centrado);
  celda("Refrigeración", xr - 3 * u, xr, y + 0.3f * u, Alineacion::Centrado);
  filaValores(y, 1, "% de la demanda de Referencia", en(r, 0), en(r, 1));
  filaValores(y, 2, "Proporción relativa calefacción refrigeración", en(r, 2), en(r, 3));
  y -= 4 * alturaLinea;
  ySeccion = y;
}

void DocumentoPDFVatro::cabeceraValoresChile(float yy) {
  const float xr = kAncho - indentado;
  pdf->rect(indentado, yy, anchoTexto, alturaLinea);
  pdf->stroke();
  trazos(yy, {3 * u, 6 * u});
  fuenteTam("Helvetica-Bold", 8);
  titulosDos("Calefacción", "kWh/m² año", xr - 6 * u, xr - 3 * u, yy);
  titulosDos("Refrigeración", "kWh/m² año", xr - 3 * u, xr, yy);
}

void DocumentoPDFVatro::escribirVerificacionChile(bool cumple, const std::vector<std::string>& r) {
  reiniciarMargenes();
  const float xr = kAncho - indentado;
  ySeccion = y;
  escribirTituloSeccion(*pdf, "VERIFICACIÓN DE COMPORTAMIENTO TÉRMICO", 0, m, ySeccion - 1.7f * u);
  ySeccion -= 1.7f * u;
  fuenteTam("Helvetica", 10);
  // The sentence keeps within the tables below it (three lines fit above
  // their header).
  parrafo(std::string(cumple ? "  El proyecto cumple" : "  El proyecto no cumple") +
              " con el artículo 4.1.10 de la Ordenanza General de Urbanismo y Construcciones de Chile, "
              "correspondiente a las exigencias de acondicionamiento térmico para viviendas.",
          indentado, ySeccion - u, anchoTexto);
  ySeccion -= 3 * u;
  y = ySeccion;
  cabeceraValoresChile(y);
  filaValores(y, 1, "Demanda del proyecto ", en(r, 0), en(r, 1));
  filaValores(y, 2, "Demanda del edificio de Referencia ", en(r, 4), en(r, 5));
  y -= 4 * alturaLinea;
  ySeccion = y;
  cabeceraValoresChile(y);
  filaValores(y, 1, "Consumo de energía final del proyecto ", en(r, 6), en(r, 7));
  filaValores(y, 2, "Consumo de energía final del edificio de Referencia ", en(r, 8), en(r, 9));
  const float lh = alturaLinea;
  pdf->rect(indentado, y - 10 * lh, anchoTexto, 4 * lh);
  pdf->stroke();
  fuenteTam("Helvetica-Bold", 14);
  pdf->show_xy(informe::certificacionChile(), indentado + 0.3f * u, y - 6.9f * lh);
  fuenteTam("Helvetica-Bold", 12);
  celda("Nombre:", indentado + 0.3f * u, xr, y - 9.7f * lh, Alineacion::Izquierda);
  celda("Fecha:", xr - 4 * u, xr, y - 9.7f * lh, Alineacion::Izquierda);
  y -= 4 * lh;
  ySeccion = y;
}

void DocumentoPDFVatro::parrafo(const std::string& texto, float xx, float yy, float ancho) {
  const float tamano = pdf->get_fontsize();
  std::string linea;
  bool primera = true;
  auto escribir = [&] {
    if (primera) pdf->show_xy(linea, xx, yy);
    else pdf->continue_text(linea);
    primera = false;
  };
  // Words are cut at single blanks; the blanks that open the text stay.
  std::size_t desde = texto.find_first_not_of(' ');
  if (desde == std::string::npos) return;
  linea = texto.substr(0, desde);
  bool vacia = true;
  while (desde < texto.size()) {
    std::size_t hasta = texto.find(' ', desde);
    if (hasta == std::string::npos) hasta = texto.size();
    const std::string palabra = texto.substr(desde, hasta - desde);
    const std::string con = vacia ? linea + palabra : linea + " " + palabra;
    if (!vacia && pdf->stringwidth(con, fuente, tamano) > ancho) {
      escribir();
      linea = palabra;
    } else {
      linea = con;
    }
    vacia = false;
    desde = hasta + 1;
  }
  escribir();
}

void DocumentoPDFVatro::nota(float tamano, std::initializer_list<const char*> lineas) {
  ySeccion -= 1.5f * u;
  if (comprobarSaltoPagina()) ySeccion = y;
  fuenteTam("Helvetica", tamano);
  bool primera = true;
  for (const char* l : lineas) {
    if (primera) pdf->show_xy(l, indentado, y);
    else pdf->continue_text(l);
    primera = false;
  }
  y -= 1.5f * u;
  ySeccion = y;
}

void DocumentoPDFVatro::escribirNotaParticiones() {
  nota(8, {"En el caso de edificios de viviendas el cumplimiento indicado anteriormente no incluye la "
           "comprobación de la transmitancia",
           "límite de 1,2 W/m²K establecida para las particiones interiores que separan las unidades "
           "de uso con  sistema de ",
           "calefacción previsto en el proyecto, con las zonas comunes del edificio no calefactadas."});
}

void DocumentoPDFVatro::escribirAvisoRendimientoConstante() {
  nota(10, {"En el edificio se utilizan los sistemas de rendimiento constante:"});
}

void DocumentoPDFVatro::escribirAvisoJustificarRendimiento() {
  nota(10, {"cuyos rendimientos deben ser justificados en el proyecto."});
}

// --- Minimum requirements ----------------------------------------------------------------

void DocumentoPDFVatro::escribirRequerimientosMinimos(const std::string& proyecto) {
  // The one reader of the log; a log that cannot be read leaves the
  // section out.
  std::vector<std::string> elementos, categorias, detalles;
  try {
    const RegistroRequisitos registro = RegistroRequisitos::leer(proyecto);
    for (const RegistroRequisitos::Aviso& a : registro.avisos()) {
      elementos.push_back(a.elemento);
      categorias.push_back(a.categoria);
      detalles.push_back(a.detalle);
    }
  } catch (const std::bad_alloc&) {
    return;  // a log too large to hold: the section is left out
  }
  escribirTablaRequerimientos(elementos, categorias, detalles);
}

void DocumentoPDFVatro::escribirTablaRequerimientos(const std::vector<std::string>& elementos,
                                                    const std::vector<std::string>& categorias,
                                                    const std::vector<std::string>& detalles) {
  if (elementos.empty()) return;
  reiniciarMargenes();
  comprobarSaltoPagina();
  // Right under the general data (the Chilean report has no verdict block
  // between them) the first notice would stand on the block's lower edge.
  if (y < kAlto - 4.8f * u - 0.01f) y -= 1.5f * u;
  ySeccion = y;
  auto hay = [&](const char* clave) {
    for (const std::string& c : categorias)
      if (c == clave) return true;
    return false;
  };
  for (std::size_t g = 0; g < std::size(kGrupos); ++g) {
    const Grupo& grupo = kGrupos[g];
    if (!hay(grupo.clave)) continue;
    escribirAvisoRequerimiento(grupo.aviso);
    if (g > 0) {
      ySeccion -= alturaLinea;
      y = ySeccion;
    }
    for (std::size_t i = 0; i < elementos.size(); ++i) {
      if (en(categorias, i) != grupo.clave) continue;
      if (comprobarSaltoPagina()) {
        escribirAvisoRequerimiento(grupo.aviso);
        ySeccion = y;
      }
      fuenteTam("Helvetica", 10);
      const std::string& detalle = en(detalles, i);
      pdf->show_xy(detalle.empty() ? elementos[i] : elementos[i] + ": " + detalle, m, y);
      ySeccion -= alturaLinea;
      y = ySeccion;
    }
    if (g >= 1 && g <= 3) nuevaLinea();
  }
  ySeccion = y;
  finPagina();
  nuevaPagina();
}

void DocumentoPDFVatro::escribirAvisoRequerimiento(int aviso) {
  struct Texto {
    const char* primera;
    const char* segunda;
    float paso;
  };
  static const Texto kTextos[] = {
      {"Existe riesgo de formación de condensaciones superficiales en los siguientes cerramientos y/o",
       "particiones interiores.", 1.5f * u},
      {"Existe riesgo de formación de condensaciones intersticiales en los siguientes cerramientos y/o",
       "particiones interiores.", 1.5f * u},
      {"La permeabilidad de los siguientes huecos es superior a la máxima permitida.", nullptr,
       0.75f * u},
      {"Los siguientes cerramientos y/o particiones interiores no cumplen los requisitos mínimos.",
       nullptr, 1.5f * u},
      {"Los siguientes puentes térmicos tienen un factor de temperatura superficial menor que el "
       "mínimo permitido.",
       nullptr, 0.75f * u}};
  if (aviso < 0 || aviso > 4) return;
  const Texto& t = kTextos[aviso];
  ySeccion -= 1.5f * u;
  // The notice keeps its first element with it.
  comprobarSitio(0.5f * u + t.paso + alturaLinea);
  fuenteTam("Helvetica", 10);
  pdf->show_xy(t.primera, m, y);
  if (t.segunda) {
    y -= 0.5f * u;
    pdf->show_xy(t.segunda, m, y);
  }
  y -= t.paso;
  ySeccion = y;
}

void DocumentoPDFVatro::escribirExigenciasChile(const std::string& zona, const std::string&) {
  const std::string ruta = directorios->dameRutaLibreria("Tablas(Chile).dat");
  if (!plataforma::buscarFichero(ruta)) return;
  const LeerBDL tabla(ruta);
  bool encontrada = true;
  const LeerBDL registro(tabla, "ZONA", zona, encontrada);
  ySeccion = y;
  fuenteTam("Helvetica", 10);
  pdf->show_xy("  Exigencias según el Articulo 4.1.10 de la Reglamentación térmica. ", indentado,
               ySeccion - u);
  ySeccion -= 3 * u;
  y = ySeccion;
  // A zone the table does not hold shows dashes.
  auto valor = [&](const char* clave, int decimales) -> std::string {
    float v = 0;
    if (!encontrada || !registro.tieneTexto() || registro.leerReal(clave, v) != 0) return "-";
    return decimales < 0 ? corto(v) : plataforma::formatoDecimales(v, decimales);
  };
  // The label column is wide enough for the longest label.
  const std::vector<float> anchos{0.6f, 0.4f};
  const std::vector<std::string> estilos{"Black-Izq", "Normal"};
  auto fila = [&](const char* etiqueta, const std::string& v) {
    escribirLineaSeparacion();
    escribirFilaTabla({etiqueta, v}, anchos, estilos);
  };
  fila("Muros", valor("Transmitancia-maxima-muros", 1));
  fila("Techumbres", valor("Transmitancia-maxima-techumbres", 2));
  fila("Pisos Ventilados", valor("Transmitancia-maxima-pisos-ventilados", 2));
  ySeccion = y;
  fuenteTam("Helvetica", 10);
  pdf->show_xy("  %Máximo de Superficio Vidriada Respecto a Paramentos Verticales de la", indentado,
               ySeccion - u);
  pdf->continue_text("Envolvente.");
  ySeccion -= 3 * u;
  y = ySeccion;
  fila("Vidrios Monolíticos", valor("Porcentaje-maximo-ventanas-1", -1));
  fila("Doble Vidriado Hermético(3.6W/m²K >= U > 2.4W/m²K)", valor("Porcentaje-maximo-ventanas-2", -1));
  fila("Doble Vidriado Hermético(U <= 2.4W/m²K)", valor("Porcentaje-maximo-ventanas-3", -1));
}

// --- Building description -------------------------------------------------------------------

void DocumentoPDFVatro::escribirTituloDescripcion() {
  ySeccion -= 1.5f * u;
  comprobarSitio(kSitioTrasTitulo);
  if (chile()) {
    escribirTituloSeccion(*pdf, "DESCRIPCIÓN GEOMÉTRICA Y CONSTRUCTIVA", 0, m, ySeccion);
  } else {
    ySeccion = kAlto - 4.8f * u;
    escribirTituloSeccion(*pdf, "DESCRIPCIÓN GEOMÉTRICA Y CONSTRUCTIVA", 0, m, ySeccion);
  }
  ySeccion -= 1.5f * u;
  escribirTituloSeccion(*pdf, "Espacios", 1, m, ySeccion);
  y = ySeccion - 1.5f * u;
  escribirCabeceraEspacios(*pdf);
}

void DocumentoPDFVatro::escribirMarcoEspacio() {
  pdf->rect(indentado, y, anchoTexto, alturaLinea);
  pdf->stroke();
  if (chile()) trazos(y, {1.25f * u, 2.5f * u, 7.5f * u, 11 * u});
  else trazos(y, {1.25f * u, 2.5f * u, 4.5f * u, 8.5f * u, 11 * u});
}

void DocumentoPDFVatro::escribirCabeceraEspacios(PDF&) {
  reiniciarMargenes();
  const float xr = kAncho - indentado;
  ySeccion = y;
  escribirMarcoEspacio();
  fuenteTam("Helvetica-Bold", 8);
  const float b = y + 0.3f * u;
  titulosDos("Altura", "(m)", xr - 1.25f * u, xr, y);
  titulosDos("Área", "(m²)", xr - 2.5f * u, xr - 1.25f * u, y);
  if (chile()) {
    escribirTextoCentrado(xr - 7.5f * u + 0.1f * u, xr - 2.5f * u, b, "Uso");
    escribirTextoCentrado(xr - 11 * u + 0.1f * u, xr - 7.5f * u, b, "Planta");
  } else {
    titulosDos("Clase", "higrométria", xr - 4.5f * u, xr - 2.5f * u, y);
    escribirTextoCentrado(xr - 8.5f * u + 0.1f * u, xr - 4.5f * u, b, "Uso");
    escribirTextoCentrado(xr - 11 * u + 0.1f * u, xr - 8.5f * u, b, "Planta");
  }
  escribirTextoCentrado(indentado + 0.1f * u, xr - 11 * u, b, "Nombre");
}

void DocumentoPDFVatro::escribirEspacios(const std::vector<std::string>& fila) {
  if (fila.empty()) return;
  reiniciarMargenes();
  const float xr = kAncho - indentado;
  if (comprobarSaltoPagina()) escribirCabeceraEspacios(*pdf);
  ySeccion -= alturaLinea;
  y = ySeccion;
  fuenteTam("Helvetica", 8);
  escribirMarcoEspacio();
  const float b = y + 0.3f * u;
  celda(en(fila, 0), indentado, xr - 11 * u, b, Alineacion::Izquierda);
  if (chile()) {
    celda(en(fila, 1), xr - 11 * u, xr - 7.5f * u, b, Alineacion::Izquierda);
    celda(en(fila, 2), xr - 7.5f * u, xr - 2.5f * u, b, Alineacion::Izquierda);
  } else {
    celda(en(fila, 1), xr - 11 * u, xr - 8.5f * u, b, Alineacion::Izquierda);
    celda(en(fila, 2), xr - 8.5f * u, xr - 4.5f * u, b, Alineacion::Izquierda);
    celda(en(fila, 3), xr - 4.5f * u, xr - 2.5f * u, b, Alineacion::Derecha);
  }
  celda(en(fila, 4), xr - 2.5f * u, xr - 1.25f * u, b, Alineacion::Derecha);
  celda(en(fila, 5), xr - 1.25f * u, xr, b, Alineacion::Derecha);
  y -= alturaLinea;
}

void DocumentoPDFVatro::escribirAvisoHigrometria() {
  ySeccion -= 1.5f * u;
  // The notice keeps the table's header and first row with it.
  comprobarSitio(3.3f * u + 2 * alturaLinea);
  fuenteTam("Helvetica", 8);
  pdf->show_xy("Los espacios que se indican, se debe acreditar la producción de humedad utilizada.", m,
               ySeccion);
}

void DocumentoPDFVatro::escribirTituloHigrometria() {
  ySeccion -= 1.5f * u;
  if (comprobarSaltoPagina()) ySeccion = y;
  escribirCabeceraHigrometria(*pdf);
}

void DocumentoPDFVatro::escribirCabeceraHigrometria(PDF&) {
  reiniciarMargenes();
  const float xr = kAncho - indentado;
  ySeccion -= 1.8f * u;
  y = ySeccion;
  pdf->rect(indentado, y, anchoTexto, alturaLinea);
  pdf->stroke();
  trazos(y, {3 * u, 6 * u, 9 * u});
  fuenteTam("Helvetica-Bold", 8);
  titulosDos("Humedad", "relativa", xr - 3 * u, xr, y);
  escribirTextoCentrado(xr - 6 * u, xr - 3 * u, y + 0.3f * u, "Tasa");
  escribirTextoCentrado(xr - 9 * u, xr - 6 * u, y + 0.3f * u, "kg/h");
  pdf->show_xy("Nombre", indentado + 0.1f * u, y + 0.3f * u);
}

void DocumentoPDFVatro::escribirFilaHigrometria(const std::vector<std::string>& fila) {
  if (fila.empty()) return;
  reiniciarMargenes();
  const float xr = kAncho - indentado;
  if (comprobarSaltoPagina()) {
    ySeccion = y;
    escribirCabeceraHigrometria(*pdf);
  }
  ySeccion -= alturaLinea;
  y = ySeccion;
  pdf->rect(indentado, y, anchoTexto, alturaLinea);
  pdf->stroke();
  trazos(y, {3 * u, 6 * u, 9 * u});
  fuenteTam("Helvetica", 8);
  const float b = y + 0.3f * u;
  celda(en(fila, 0), indentado, xr - 9 * u, b, Alineacion::Izquierda);
  celda(en(fila, 1), xr - 9 * u, xr - 6 * u, b, Alineacion::Derecha);
  celda(en(fila, 2), xr - 6 * u, xr - 3 * u, b, Alineacion::Derecha);
  celda(en(fila, 3), xr - 3 * u, xr, b, Alineacion::Derecha);
  y -= alturaLinea;
}

// --- Library tables -------------------------------------------------------------------------

void DocumentoPDFVatro::escribirCabeceraCerramientos() {
  ySeccion -= 1.5f * u;
  if (comprobarSaltoPagina()) ySeccion = y;
  y = ySeccion - 1.5f * u;
  // Drawn with the first construction (escribirCerramiento).
  cabeceraCerramientosPendiente = true;
}

void DocumentoPDFVatro::escribirCabeceraComposicion(PDF&) {
  reiniciarMargenes();
  const float xr = kAncho - indentado;
  ySeccion = y;
  pdf->rect(indentado, y, anchoTexto, alturaLinea);
  pdf->stroke();
  trazos(y, {1.5f * u, 7.75f * u, 9.25f * u});
  fuenteTam("Helvetica-Bold", 8);
  titulosDos("Espesor", "(m)", xr - 1.5f * u, xr, y);
  pdf->show_xy("Material", xr - 7.75f * u + 0.1f * u, y + 0.3f * u);
  titulosDos("U", "(W/m²K)", xr - 9 * u, xr - 8 * u, y);
  pdf->show_xy("Nombre", indentado + 0.1f * u, y + 0.3f * u);
}

// The construction goes on under a new header on the next page.
void DocumentoPDFVatro::cambioPaginaCerramiento() {
  linea(indentado, y + alturaLinea, kAncho - indentado, y + alturaLinea);
  finPagina();
  nuevaPagina();
  escribirCabeceraComposicion(*pdf);
  ySeccion -= alturaLinea;
  y = ySeccion;
}

void DocumentoPDFVatro::escribirCerramiento(const std::vector<std::string>& cabeza,
                                            const std::vector<std::string>& materiales,
                                            const std::vector<std::string>& espesores) {
  if (cabeza.empty()) return;
  reiniciarMargenes();
  const float xr = kAncho - indentado;
  // A construction without layers still gets its row.
  const std::size_t capas = std::max<std::size_t>(materiales.size(), 1);
  const bool pendiente = cabeceraCerramientosPendiente;
  cabeceraCerramientosPendiente = false;
  if (pendiente) ySeccion = y;  // the header's place
  else if (comprobarSaltoPagina()) escribirCabeceraComposicion(*pdf);
  // A construction that fits under a header on a page is never split: it
  // starts on the next page when this one has no room for all its rows.
  const float alto = static_cast<float>(capas) * alturaLinea;
  const bool aLaSiguiente = ySeccion - alto < limiteInferior && alto <= kAlto - 4.8f * u - limiteInferior;
  if (aLaSiguiente) {
    finPagina();
    nuevaPagina();
  }
  if (pendiente || aLaSiguiente) escribirCabeceraComposicion(*pdf);
  ySeccion -= alturaLinea;
  y = ySeccion;
  if (y < limiteInferior) cambioPaginaCerramiento();
  auto nombreYU = [&] {
    fuenteTam("Helvetica", 8);
    celda(en(cabeza, 0), indentado, xr - 10 * u, y + 0.3f * u, Alineacion::Izquierda);
    celda(en(cabeza, 1), xr - 9.25f * u, xr - 7.75f * u, y + 0.3f * u, Alineacion::Derecha);
  };
  nombreYU();
  for (std::size_t i = 0; i < capas; ++i) {
    if (y < limiteInferior) {
      cambioPaginaCerramiento();
      nombreYU();
    }
    for (float xt : {kAncho - indentado, xr - 1.5f * u, xr - 7.75f * u, xr - 9.25f * u, indentado})
      linea(xt, y, xt, y + alturaLinea);
    fuenteTam("Helvetica", 8);
    celda(en(materiales, i), xr - 7.75f * u, xr - 1.5f * u, y + 0.3f * u, Alineacion::Izquierda);
    celda(en(espesores, i), xr - 1.5f * u, xr, y + 0.3f * u, Alineacion::Derecha);
    y -= alturaLinea;
  }
  y += alturaLinea;
  linea(indentado, y, kAncho - indentado, y);
  ySeccion = y;
}

void DocumentoPDFVatro::escribirTituloMateriales() {
  ySeccion -= 1.5f * u;
  comprobarSitio(kSitioTabla);
  escribirTituloSeccion(*pdf, "Materiales", 2, m, ySeccion);
  y = ySeccion - 1.5f * u;
  escribirCabeceraMateriales(*pdf);
}

void DocumentoPDFVatro::escribirMarcoMaterial() {
  pdf->rect(indentado, y, anchoTexto, alturaLinea);
  pdf->stroke();
  if (chile()) trazos(y, {2.5f * u, 5 * u, 7.5f * u, 10 * u});
  else trazos(y, {0.75f * u, 2.6f * u, 4.25f * u, 5.9f * u, 7.55f * u, 9.2f * u});
}

void DocumentoPDFVatro::escribirCabeceraMateriales(PDF&) {
  reiniciarMargenes();
  const float xr = kAncho - indentado;
  ySeccion = y;
  escribirMarcoMaterial();
  fuenteTam("Helvetica-Bold", 8);
  if (chile()) {
    titulosDos("R", "(m²K/W)", xr - 2.5f * u, xr, y);
    titulosDos("cp", "(J/kgK)", xr - 5 * u, xr - 2.5f * u, y);
    titulosDos("e", "(kg/m³)", xr - 7.5f * u, xr - 5 * u, y);
    titulosDos("K", "(W/mK)", xr - 10 * u, xr - 7.5f * u, y);
  } else {
    escribirTextoCentrado(xr - 0.75f * u, xr, y + 0.3f * u, "Just.");
    titulosDos("Z", "(m²sPa/Kg)", xr - 2.6f * u, xr - 0.75f * u, y);
    titulosDos("R", "(m²K/W)", xr - 4.25f * u, xr - 2.6f * u, y);
    titulosDos("cp", "(J/kgK)", xr - 5.9f * u, xr - 4.25f * u, y);
    titulosDos("e", "(kg/m³)", xr - 7.55f * u, xr - 5.9f * u, y);
    titulosDos("K", "(W/mK)", xr - 9.2f * u, xr - 7.55f * u, y);
  }
  escribirTextoCentrado(indentado + 0.1f * u, xr - 10 * u, y + 0.3f * u, "Nombre");
}

void DocumentoPDFVatro::escribirMaterial(const std::vector<std::string>& f) {
  if (f.empty()) return;
  reiniciarMargenes();
  const float xr = kAncho - indentado;
  if (comprobarSaltoPagina()) escribirCabeceraMateriales(*pdf);
  ySeccion -= alturaLinea;
  y = ySeccion;
  fuenteTam("Helvetica", 8);
  escribirMarcoMaterial();
  const float b = y + 0.3f * u;
  const bool c = chile();
  // Column edges from the right: K, e, cp, R, Z.
  const float k0 = c ? 10 : 9.2f, k1 = c ? 7.5f : 7.55f, e1 = c ? 5 : 5.9f, p1 = c ? 2.5f : 4.25f,
              r1 = c ? 0 : 2.6f;
  celda(en(f, 0), indentado, xr - 9.2f * u, b, Alineacion::Izquierda);
  const bool propiedades = en(f, 1) == "PROPIEDADES";
  const Alineacion d = Alineacion::Derecha;
  celda(propiedades ? en(f, 2) : "-", xr - k0 * u, xr - k1 * u, b, d);
  celda(propiedades ? en(f, 3) : "-", xr - k1 * u, xr - e1 * u, b, d);
  celda(propiedades ? en(f, 4) : "-", xr - e1 * u, xr - p1 * u, b, d);
  const float finR = c && !propiedades ? xr - u : xr - r1 * u;
  celda(propiedades ? "-" : en(f, 6), xr - p1 * u, finR, b, Alineacion::Centrado);
  if (!c) {
    celda(propiedades ? en(f, 5) : "-", xr - 2.6f * u, xr - 0.75f * u, b, d);
    celda(en(f, 7), xr - 0.75f * u, xr, b, Alineacion::Centrado);
    if (en(f, 7) == "SI") {
      nombresEntradas.push_back(en(f, 0));
      tiposEntradas.push_back("Material");
    }
  }
  y -= alturaLinea;
}

void DocumentoPDFVatro::escribirTituloVidrios() {
  ySeccion -= 1.5f * u;
  comprobarSitio(kSitioTabla);
  escribirTituloSeccion(*pdf, "Vidrios", 2, m, ySeccion);
  y = ySeccion - 1.5f * u;
  escribirCabeceraVidrios(*pdf);
}

void DocumentoPDFVatro::escribirMarcoVidrio() {
  pdf->rect(indentado, y, anchoTexto, alturaLinea);
  pdf->stroke();
  if (chile()) trazos(y, {4 * u});
  else trazos(y, {u, 3.5f * u, 6 * u});
}

void DocumentoPDFVatro::escribirCabeceraVidrios(PDF&) {
  reiniciarMargenes();
  const float xr = kAncho - indentado;
  ySeccion = y;
  escribirMarcoVidrio();
  fuenteTam("Helvetica-Bold", 8);
  if (chile()) {
    titulosDos("U", "(W/m²K)", xr - 4 * u, xr, y);
  } else {
    escribirTextoCentrado(xr - u, xr, y + 0.3f * u, "Just.");
    escribirTextoCentrado(xr - 3.5f * u, xr - u, y + 0.3f * u, "Factor solar");
    titulosDos("U", "(W/m²K)", xr - 6 * u, xr - 3.5f * u, y);
  }
  pdf->show_xy("Nombre", indentado + 0.1f * u, y + 0.3f * u);
}

void DocumentoPDFVatro::escribirVidrio(const std::vector<std::string>& f) {
  if (f.empty()) return;
  reiniciarMargenes();
  const float xr = kAncho - indentado;
  if (comprobarSaltoPagina()) escribirCabeceraVidrios(*pdf);
  ySeccion -= alturaLinea;
  y = ySeccion;
  fuenteTam("Helvetica", 8);
  escribirMarcoVidrio();
  const float b = y + 0.3f * u;
  if (chile()) {
    celda(en(f, 0), indentado, xr - 4 * u, b, Alineacion::Izquierda);
    celda(en(f, 1), xr - 4 * u, xr, b, Alineacion::Derecha);
  } else {
    celda(en(f, 0), indentado, xr - 6 * u, b, Alineacion::Izquierda);
    celda(en(f, 1), xr - 6 * u, xr - 3.5f * u, b, Alineacion::Derecha);
    celda(en(f, 2), xr - 3.5f * u, xr - u, b, Alineacion::Derecha);
    celda(en(f, 3), xr - u, xr, b, Alineacion::Centrado);
    if (en(f, 3) == "SI") {
      nombresEntradas.push_back(en(f, 0));
      tiposEntradas.push_back("Acristalamiento");
    }
  }
  y -= alturaLinea;
}

void DocumentoPDFVatro::escribirTituloMarcos() {
  ySeccion -= 1.5f * u;
  comprobarSitio(kSitioTabla);
  escribirTituloSeccion(*pdf, "Marcos", 2, m, ySeccion);
  y = ySeccion - 1.5f * u;
  escribirCabeceraMarcos(*pdf);
}

void DocumentoPDFVatro::escribirMarcoMarco() {
  pdf->rect(indentado, y, anchoTexto, alturaLinea);
  pdf->stroke();
  if (chile()) trazos(y, {4 * u});
  else trazos(y, {u, 4 * u});
}

void DocumentoPDFVatro::escribirCabeceraMarcos(PDF&) {
  reiniciarMargenes();
  const float xr = kAncho - indentado;
  ySeccion = y;
  escribirMarcoMarco();
  fuenteTam("Helvetica-Bold", 8);
  if (chile()) {
    titulosDos("U", "(W/m²K)", xr - 4 * u, xr, y);
  } else {
    escribirTextoCentrado(xr - u, xr, y + 0.3f * u, "Just.");
    titulosDos("U", "(W/m²K)", xr - 4 * u, xr - u, y);
  }
  pdf->show_xy("Nombre", indentado + 0.1f * u, y + 0.3f * u);
}

void DocumentoPDFVatro::escribirMarco(const std::vector<std::string>& f) {
  if (f.empty()) return;
  reiniciarMargenes();
  const float xr = kAncho - indentado;
  if (comprobarSaltoPagina()) escribirCabeceraMarcos(*pdf);
  ySeccion -= alturaLinea;
  y = ySeccion;
  fuenteTam("Helvetica", 8);
  escribirMarcoMarco();
  const float b = y + 0.3f * u;
  celda(en(f, 0), indentado, xr - 4 * u, b, Alineacion::Izquierda);
  if (chile()) {
    celda(en(f, 1), xr - 4 * u, xr, b, Alineacion::Derecha);
  } else {
    celda(en(f, 1), xr - 4 * u, xr - u, b, Alineacion::Derecha);
    celda(en(f, 2), xr - u, xr, b, Alineacion::Centrado);
    if (en(f, 2) == "SI") {
      nombresEntradas.push_back(en(f, 0));
      tiposEntradas.push_back("Marco");
    }
  }
  y -= alturaLinea;
}

void DocumentoPDFVatro::escribirIntroPuentesTermicos() {
  ySeccion -= 1.5f * u;
  // The introduction keeps the table's first rows with it.
  comprobarSitio(2 * u + 2 * alturaLinea);
  y = ySeccion;
  fuenteTam("Helvetica", 10);
  pdf->show_xy("En el cálculo de la demanda energética, se han utilizado los siguientes valores de "
               "transmitancias",
               indentado, y);
  pdf->continue_text("térmicas lineales y factores de temperatura superficial de los puentes "
                     "térmicos, los cuales han ");
  pdf->continue_text("de ser justificados en el proyecto:");
  y -= 2 * u;
  ySeccion = y;
}

// --- Results by space -----------------------------------------------------------------------

void DocumentoPDFVatro::escribirTituloResultados() {
  ySeccion = y;
  if (comprobarSaltoPagina()) ySeccion = y;
  escribirTituloSeccion(*pdf, "Resultados", 0, m, ySeccion);
}

void DocumentoPDFVatro::escribirTituloResultadosEspacios() {
  ySeccion -= 1.5f * u;
  comprobarSitio(kSitioTabla);
  escribirTituloSeccion(*pdf, "Resultados por espacios", 1, m, ySeccion);
  y = ySeccion - 1.5f * u;
  escribirCabeceraResultados(*pdf);
}

void DocumentoPDFVatro::escribirMarcoResultados() {
  pdf->rect(indentado, y, anchoTexto, alturaLinea);
  pdf->stroke();
  if (chile()) trazos(y, {2 * u, 4 * u, 6 * u, 8 * u, 10 * u});
  else trazos(y, {2 * u, 4 * u, 6 * u, 8 * u, 10 * u, 12 * u});
}

void DocumentoPDFVatro::escribirCabeceraResultados(PDF&) {
  reiniciarMargenes();
  const float xr = kAncho - indentado;
  ySeccion = y;
  x = xr;
  fuenteTam("Helvetica-Bold", 8);
  if (chile()) {
    pdf->rect(xr - 8 * u, y, 8 * u, alturaLinea);
    pdf->stroke();
    trazos(y, {4 * u});
    titulosDos("Calefacción", "(kWh/m² año)", xr - 8 * u, xr - 4 * u, y);
    titulosDos("Refrigeración", "(kWh/m² año)", xr - 4 * u, xr, y);
    y -= alturaLinea;
    ySeccion = y;
  }
  escribirMarcoResultados();
  fuenteTam("Helvetica-Bold", 8);
  const float b = y + 0.3f * u;
  if (chile()) {
    escribirTextoCentrado(xr - 8 * u, xr - 6 * u, b, "Proyecto");
    escribirTextoCentrado(xr - 6 * u, xr - 4 * u, b, "Referencia");
    escribirTextoCentrado(xr - 4 * u, xr - 2 * u, b, "Proyecto");
    escribirTextoCentrado(xr - 2 * u, xr, b, "Referencia");
    titulosDos("Área", "(m²)", xr - 10 * u, xr - 8 * u, y);
  } else {
    titulosDos("Calefacción", "% de max", xr - 8 * u, xr - 6 * u, y);
    titulosDos("Calefacción", "% de ref", xr - 6 * u, xr - 4 * u, y);
    titulosDos("Refrigeración", "% de max", xr - 4 * u, xr - 2 * u, y);
    titulosDos("Refrigeración", "% de ref", xr - 2 * u, xr, y);
    titulosDos("Nº espacios", "iguales", xr - 10 * u, xr - 8 * u, y);
    titulosDos("Área", "(m²)", xr - 12 * u, xr - 10 * u, y);
  }
  pdf->show_xy("Espacios", indentado + 0.1f * u, b);
}

void DocumentoPDFVatro::escribirResultadosEspacios(
    const std::array<std::vector<std::string>, 7>& l) {
  if (l[0].empty()) return;
  reiniciarMargenes();
  const float xr = kAncho - indentado;
  if (comprobarSaltoPagina()) escribirCabeceraResultados(*pdf);
  ySeccion -= alturaLinea;
  y = ySeccion;
  const bool c = chile();
  for (std::size_t i = 0; i < l[0].size(); ++i) {
    if (comprobarSaltoPagina()) {
      escribirCabeceraResultados(*pdf);
      ySeccion -= alturaLinea;
      y = ySeccion;
    }
    fuenteTam("Helvetica", 8);
    escribirMarcoResultados();
    const float b = y + 0.3f * u;
    const Alineacion d = Alineacion::Derecha;
    celda(l[0][i], indentado, xr - (c ? 10 : 12) * u, b, Alineacion::Izquierda);
    if (c) {
      celda(en(l[1], i), xr - 10 * u, xr - 8 * u, b, d);
    } else {
      celda(en(l[1], i), xr - 12 * u, xr - 10 * u, b, d);
      celda(en(l[2], i), xr - 10 * u, xr - 8 * u, b, d);
    }
    for (std::size_t k = 0; k < 4; ++k) {
      const float x0 = xr - (8 - 2 * static_cast<float>(k)) * u;
      celda(en(l[3 + k], i), x0, x0 + 2 * u, b, d);
    }
    y -= alturaLinea;
    ySeccion = y;
  }
  y += alturaLinea;
  ySeccion = y;
}

// --- Check list -------------------------------------------------------------------------------

void DocumentoPDFVatro::escribirCabeceraComprobacion() {
  reiniciarMargenes();
  const float xr = kAncho - indentado;
  ySeccion = y;
  y -= alturaLinea;
  pdf->rect(indentado, y, anchoTexto, alturaLinea);
  pdf->stroke();
  trazos(y, {8 * u});
  fuenteTam("Helvetica-Bold", 8);
  celda("Tipo", indentado, xr - 8 * u, y + 0.3f * u, Alineacion::Izquierda);
  celda("Nombre", xr - 8 * u, xr, y + 0.3f * u, Alineacion::Izquierda);
  fuenteTam("Helvetica", 8);
  y -= alturaLinea;
}

// One row of the check list (an empty kind: the row goes on the kind above).
void DocumentoPDFVatro::filaComprobacion(const std::string& tipo, const std::string& nombre) {
  const float xr = kAncho - indentado;
  for (float xt : {indentado, xr - 8 * u, xr}) linea(xt, y, xt, y + alturaLinea);
  fuenteTam("Helvetica", 8);
  if (!tipo.empty()) celda(tipo, indentado + 0.1f * u, xr - 8 * u, y + 0.3f * u, Alineacion::Izquierda);
  celda(nombre, xr - 8 * u + 0.1f * u, xr, y + 0.3f * u, Alineacion::Izquierda);
  y -= alturaLinea;
  ySeccion = y;
}

void DocumentoPDFVatro::escribirListaComprobacion(const std::vector<std::string>& puentes) {
  reiniciarMargenes();
  const float xr = kAncho - indentado;
  finPagina();
  nuevaPagina();
  ySeccion = y;
  escribirTituloSeccion(*pdf, "Lista de comprobación", 0, m, ySeccion);
  ySeccion -= alturaLinea;
  y = ySeccion;
  fuenteTam("Helvetica", 8);
  if (chile()) {
    pdf->show_xy("Elementos no certificado. Adjuntar Certificado de Ensaye otorgado por algún "
                 "Laboratorio de Control Técnico de Calidad de la",
                 m, y);
    pdf->continue_text("Construcción");
  } else {
    pdf->show_xy("Los parámetros característicos de los siguientes elementos del edificio deben "
                 "acreditarse en el proyecto",
                 m, y);
  }
  comprobarSaltoPagina();
  y -= 19.75f;
  if (chile() && puentes.empty()) {
    pdf->show_xy("No existen elementos a Certificar.", m, y);
    return;
  }
  auto regla = [&](float yy) { linea(indentado, yy, xr, yy); };
  escribirCabeceraComprobacion();
  for (std::size_t i = 0; i < nombresEntradas.size(); ++i) {
    ySeccion = y;
    if (comprobarSaltoPagina()) {
      regla(y + alturaLinea);
      escribirCabeceraComprobacion();
    }
    const bool nuevoTipo = i == 0 || tiposEntradas[i] != tiposEntradas[i - 1];
    if (nuevoTipo && i > 0) regla(y + alturaLinea);
    filaComprobacion(nuevoTipo ? tiposEntradas[i] : std::string(), nombresEntradas[i]);
    if (ySeccion < limiteInferior) regla(y + alturaLinea);
  }
  regla(y + alturaLinea);
  if (!chile() && !puentes.empty()) {
    for (std::size_t i = 0; i < puentes.size(); ++i) {
      if (y < limiteInferior) {
        regla(y + alturaLinea);
        ySeccion = y;
        comprobarSaltoPagina();
        escribirCabeceraComprobacion();
        ySeccion = y;
      }
      filaComprobacion(i == 0 ? "Puentes térmicos" : std::string(), puentes[i]);
    }
    regla(y + alturaLinea);
  }
}
