#include "report/DocumentoPDFVatro.h"

#include <cmath>
#include <cstdint>

#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "report/PDF.h"

namespace {

constexpr float u = DocumentoPDFVatro::kU;
constexpr float m = DocumentoPDFVatro::kMargen;
constexpr float kAncho = DocumentoPDFVatro::kAncho;
constexpr float kAlto = DocumentoPDFVatro::kAlto;

struct Estilo {
  const char* fuente;
  Alineacion alineacion;
};

Estilo estiloFila(const std::string& estilo) {
  if (estilo == "Black") return {"Helvetica-Bold", Alineacion::Centrado};
  if (estilo == "Black-Izq") return {"Helvetica-Bold", Alineacion::Izquierda};
  if (estilo == "Normal-dch") return {"Helvetica", Alineacion::Derecha};
  return {"Helvetica", Alineacion::Izquierda};
}

Estilo estiloPropiedad(const std::string& estilo) {
  if (estilo == "Black") return {"Helvetica-Bold", Alineacion::Centrado};
  return {"Helvetica", Alineacion::Izquierda};
}

const std::string& en(const std::vector<std::string>& lista, std::size_t i) {
  static const std::string vacio;
  return i < lista.size() ? lista[i] : vacio;
}

} // namespace

DocumentoPDFVatro::DocumentoPDFVatro(std::unique_ptr<PDF> p)
    : directorios(Directorios::dameInstancia()),
      idioma(Idioma::dameInstancia()),
      version(Version::dameInstancia()),
      pdf(p ? std::move(p) : std::make_unique<PDF>()),
      anchoTexto(kAncho - 2 * m - u),
      alturaLinea(0.8f * u),
      indentado(0.5f * u + m),
      reloj_(informe::relojDelSistema()) {}

DocumentoPDFVatro::~DocumentoPDFVatro() = default;

int DocumentoPDFVatro::fuenteDe(const char* nombre) {
  fuente = pdf->findfont(nombre, "winansi", 0);
  return fuente;
}

// --- File ---------------------------------------------------------------------

bool DocumentoPDFVatro::abrir(const std::string& nombre) {
  return abrirRuta(directorios->dameRutaDocumentos(nombre + ".pdf"));
}

bool DocumentoPDFVatro::abrirRuta(const std::string& ruta) {
  if (pdf->open_file(ruta) == -1) {
    plataforma::mostrarMensaje(
        "No se puede crear la documentación. Puede ser que el fichero ya este abierto\n",
        "Información", plataforma::Icono::Informacion);
    return false;
  }
  switch (version->dameVersion()) {
    case Version::kVatro:
    case Version::kEdicion2:
      if (idioma->dameIdioma() == Idioma::kChileno) {
        pdf->set_info("Title", "Dunar_CL");
        pdf->set_info("Creator", informe::kCreadorChile);
      } else {
        pdf->set_info("Title", "VATRO");
        pdf->set_info("Creator", "VATRO");
      }
      break;
    case Version::kPelmar:
      pdf->set_info("Title", "Pelmar");
      pdf->set_info("Creator", informe::kCreadorPelmar);
      break;
    case Version::kMurvaneRux:
      pdf->set_info("Title", "Certificación Energética");
      pdf->set_info("Creator", "MURVANE_V");
      break;
    case Version::kTemudaro:
      pdf->set_info("Title", informe::kTituloTemudaro);
      pdf->set_info("Creator", "TEMUDARO");
      break;
    default: break;
  }
  pdf->set_info("Author", informe::kAutor);
  return true;
}

bool DocumentoPDFVatro::cerrar() { return pdf->close(); }

void DocumentoPDFVatro::ponDatosCabecera(const std::string& proyecto, const std::string& loc,
                                         const std::string& reg) {
  nombreProyecto = proyecto;
  localidad = loc;
  region = reg;
  fecha = informe::textoFecha(reloj_.ahora());
}

// --- Pages ----------------------------------------------------------------------

void DocumentoPDFVatro::nuevaPagina() {
  // A writer that asks for a new page while one is open gets the open one
  // ended first, as if it had ended it itself.
  if (paginaAbierta) finPagina();
  pdf->begin_page(kAncho, kAlto);
  paginaAbierta = true;
  escribirCabeceraPie(*pdf, numeroPagina);
  ++numeroPagina;
  y = kAlto - 4.8f * u;
  x = m;
}

void DocumentoPDFVatro::saltarPagina() {
  if (paginaAbierta && y == kAlto - 4.8f * u) return;
  nuevaPagina();
}

void DocumentoPDFVatro::finPagina() {
  pdf->end_page();
  paginaAbierta = false;
  ySeccion = kAlto;
  y = kAlto;
}

void DocumentoPDFVatro::escribirCabeceraPie(PDF& p, int pagina) {
  const bool chile = idioma->dameIdioma() == Idioma::kChileno;
  const unsigned char modo = version->dameVersion();
  fuente = p.findfont("Helvetica", "winansi", 0);
  p.setfont(fuente, 8);
  p.setlinewidth(1);
  const float ancho = kAncho - 2 * m;
  const float base = kAlto - 3.2f * u;
  p.rect(m, base, ancho, 1.7f * u);
  p.rect(m, base, 3.3f * u, 1.7f * u);
  p.rect(m + 3.3f * u, base, 7 * u, 0.85f * u);
  p.rect(m + 10.3f * u, base, ancho - 10.3f * u, 0.85f * u);
  p.stroke();

  // The logo; one that the installation lacks is left out (the library
  // refuses a picture it cannot read).
  const float x0 = m + 1.4f * u;
  const float y0 = kAlto - 2 * u;
  const char* logo = chile ? informe::kLogoChile
                     : modo == Version::kMurvaneRux ? informe::kLogoMurvane
                                                    : informe::kLogoVatro;
  const std::string rutaLogo = directorios->dameRutaLibreria(logo);
  if (plataforma::existeFichero(rutaLogo)) {
    const int imagen = p.open_JPEG(rutaLogo);
    if (imagen >= 0) {
      if (chile)
        p.place_image(imagen, x0 - 10, y0 - 19, 0.1f);
      else
        p.place_image(imagen, x0 - 38, y0 - 19, 0.09f);
      p.close_image(imagen);
    }
  }
  std::vector<const char*> leyenda;
  if (Version::comoPrincipal(modo) && !chile) leyenda = {" HE-1", "Opción", "General"};
  else if (modo == Version::kMurvaneRux) leyenda = {"Calificación", "Energética", ""};
  for (std::size_t i = 0; i < leyenda.size(); ++i)
    p.show_xy(leyenda[i], x0, y0 - 12.0f * static_cast<float>(i));

  const float x1 = m + 3.5f * u;
  p.show_xy("Proyecto", x1, kAlto - 1.8f * u);
  p.show_xy(nombreProyecto, x1 + 1.7f * u, kAlto - 2.2f * u);
  const float y1 = kAlto - 2.7f * u;
  const float x2 = m + 10.5f * u;
  p.show_xy(chile ? "Comuna" : "Localidad", x1, y1);
  p.show_xy(localidad, x1 + 1.7f * u, y1 - 0.4f * u);
  p.show_xy(chile ? "Región" : "Comunidad", x2, y1);
  p.show_xy(region, x2 + 1.7f * u, y1 - 0.4f * u);

  p.rect(m, 2.1f * u, ancho, 0.5f * u);
  p.stroke();
  limiteInferior = 5.5f * u;
  p.show_xy("Fecha: " + fecha, m + 0.3f * u, 2.2f * u);
  p.show_xy("Ref: " + referencia, ancho / 2 + m - u, 2.2f * u);
  p.show_xy(plataforma::formatoC("Página: %d", pagina), kAncho - m - 1.7f * u, 2.2f * u);
  p.setfont(fuente, 12);
}

// The reference mixes the moment of the report with two random numbers,
// so that two reports of one project can be told apart.
void DocumentoPDFVatro::generarReferencia() {
  const informe::Momento t = reloj_.ahora();
  const std::uint64_t suma = static_cast<std::uint64_t>(t.dia + t.mes + t.anio + t.hora + t.minuto) +
                             reloj_.azar() % 122416835u;
  const std::uint64_t segundo = reloj_.azar() % 1471167099u;
  referencia = plataforma::formatoC("%04llX%04llX", static_cast<unsigned long long>(suma),
                                    static_cast<unsigned long long>(segundo));
}

bool DocumentoPDFVatro::comprobarSaltoPagina() {
  if (limiteInferior > ySeccion) {
    finPagina();
    nuevaPagina();
    ySeccion += 0.8f * u;
    return true;
  }
  return false;
}

bool DocumentoPDFVatro::comprobarSitio(float alto) {
  if (ySeccion - alto >= limiteInferior) return false;
  finPagina();
  nuevaPagina();
  ySeccion = y;
  return true;
}

bool DocumentoPDFVatro::saltoPaginaImagen() {
  if (y < limiteInferior - 60) {
    finPagina();
    nuevaPagina();
    return true;
  }
  return false;
}

void DocumentoPDFVatro::reiniciarMargenes() {
  anchoTexto = kAncho - 2 * m - u;
  alturaLinea = 0.8f * u;
  indentado = 0.5f * u + m;
  x = kAncho - indentado;
}

// --- Headings --------------------------------------------------------------------

std::string DocumentoPDFVatro::numeroTitulo(int nivel, const std::string& titulo) {
  if (nivel == 0) {
    ++capitulo;
    seccion = 0;
    subseccion = 0;
    return plataforma::formatoC("%d. ", capitulo) + titulo;
  }
  if (nivel == 1) {
    ++seccion;
    subseccion = 0;
    return plataforma::formatoC("%d.%d. ", capitulo, seccion) + titulo;
  }
  ++subseccion;
  return plataforma::formatoC("%d.%d.%d ", capitulo, seccion, subseccion) + titulo;
}

void DocumentoPDFVatro::escribirTitulo(const std::string& titulo, int nivel) {
  x = m;
  y -= alturaLinea;
  ySeccion = y;
  // A heading never stands last on its page: it keeps room for a heading
  // below it, a table header and a first row.
  comprobarSitio(kSitioTrasTitulo);
  const std::string texto = numeroTitulo(nivel, titulo);
  pdf->setlinewidth(nivel == 0 ? 2.0f : 1.0f);
  pdf->moveto(m, y);
  pdf->lineto(kAncho - m, y);
  pdf->stroke();
  fuenteDe("Helvetica-Bold");
  pdf->setfont(fuente, 14);
  pdf->show_xy(texto, m + 0.3f * u, y + 0.2f * u);
  fuenteDe("Helvetica");
  pdf->setfont(fuente, 12);
  pdf->setlinewidth(1);
  ySeccion = y;
  y -= 1.5f * alturaLinea;
}

void DocumentoPDFVatro::escribirTituloSeccion(PDF& p, const std::string& titulo, int nivel,
                                              float x0, float y0) {
  p.setlinewidth(1);
  const std::string texto = numeroTitulo(nivel, titulo);
  if (nivel == 0) {
    p.rect(x0, y0, kAncho - 2 * m, 0.7f * u);
  } else {
    p.moveto(x0, y0);
    p.lineto(kAncho - m, y0);
  }
  p.stroke();
  fuente = p.findfont("Helvetica-Bold", "winansi", 0);
  p.setfont(fuente, 14);
  p.show_xy(texto, x0 + 0.3f * u, y0 + 0.2f * u);
  fuente = p.findfont("Helvetica", "winansi", 0);
}

void DocumentoPDFVatro::escribirTitulo(const std::string& texto) { escribirTitulo(texto, 2); }

// --- Rows ---------------------------------------------------------------------------

void DocumentoPDFVatro::escribirFilaTabla(const std::vector<std::string>& textos,
                                          const std::vector<float>& anchos,
                                          const std::vector<std::string>& estilos) {
  fuenteDe("Helvetica");
  pdf->setfont(fuente, 12);
  comprobarSaltoPagina();
  x = indentado;
  const float abajo = y - 0.2f * u;
  pdf->rect(indentado, abajo, anchoTexto, alturaLinea);
  pdf->stroke();
  for (std::size_t i = 0; i < textos.size() && i < anchos.size(); ++i) {
    const float ancho = anchos[i] * anchoTexto;
    pdf->moveto(x + ancho, abajo);
    pdf->lineto(x + ancho, abajo + alturaLinea);
    pdf->stroke();
    const Estilo e = estiloFila(en(estilos, i));
    fuenteDe(e.fuente);
    pdf->setfont(fuente, 8);
    escribirTextoCelda(textos[i], x, x + ancho, y, e.alineacion);
    x += ancho;
  }
  y -= alturaLinea;
  ySeccion = y;
  fuenteDe("Helvetica");
  pdf->setfont(fuente, 12);
}

void DocumentoPDFVatro::escribirFilaPropiedad(const std::vector<std::string>& textos,
                                              const std::vector<float>& anchos,
                                              const std::vector<std::string>& estilos,
                                              float factorAltura) {
  comprobarSaltoPagina();
  x = indentado;
  fuenteDe("Helvetica");
  pdf->setfont(fuente, 8);
  const float alturaAnterior = alturaLinea;
  const float alto = alturaLinea * factorAltura;
  alturaLinea = alto;
  const bool completa = alto == alturaAnterior;
  const float abajo = completa ? y - 0.2f * u : y;
  const float base = completa ? y : y + 0.2f * u;
  auto trazo = [&](float xt) {
    pdf->moveto(xt, abajo);
    pdf->lineto(xt, abajo + alto);
    pdf->stroke();
  };
  trazo(indentado);
  for (std::size_t i = 0; i < textos.size() && i < anchos.size(); ++i) {
    const float ancho = anchos[i] * anchoTexto;
    trazo(x + ancho);
    const Estilo e = estiloPropiedad(en(estilos, i));
    fuenteDe(e.fuente);
    pdf->setfont(fuente, 8);
    escribirTextoCelda(textos[i], x, x + ancho, base, e.alineacion);
    x += ancho;
  }
  trazo(kAncho - indentado);
  x = indentado;
  y -= alto;
  ySeccion = y;
  alturaLinea = alturaAnterior;
  fuenteDe("Helvetica");
  pdf->setfont(fuente, 8);
}

void DocumentoPDFVatro::escribirLineaSeparacion() {
  comprobarSaltoPagina();
  x = m;
  const float yl = y + alturaLinea - 0.2f * u;
  pdf->moveto(indentado, yl);
  pdf->lineto(kAncho - indentado, yl);
  pdf->stroke();
}

void DocumentoPDFVatro::nuevaLinea() { y -= alturaLinea; }

// --- Pictures and texts ------------------------------------------------------------

void DocumentoPDFVatro::escribirImagen(const std::string& ruta, float escala) {
  if (!plataforma::existeFichero(ruta)) return;
  const int imagen = pdf->open_JPEG(ruta);
  if (imagen < 0) return;
  const float w = static_cast<float>(pdf->get_image_width(imagen));
  const float h = static_cast<float>(pdf->get_image_height(imagen));
  y -= escala * h;
  if (saltoPaginaImagen()) y -= escala * h;
  x = 297 - escala * w / 2;
  pdf->place_image(imagen, x, y, escala);
  pdf->close_image(imagen);
  y -= alturaLinea;
  x = m;
}

void DocumentoPDFVatro::escribirTextoCentrado(float x0, float x1, float yy, const std::string& texto) {
  const float ancho = pdf->stringwidth(texto, fuente, pdf->get_fontsize());
  pdf->show_xy(texto, (x0 + x1) / 2 - ancho / 2, yy);
}

void DocumentoPDFVatro::escribirTextoCelda(const std::string& texto, float x0, float x1, float yy,
                                           Alineacion alineacion) {
  // Names and texts whole (smaller, or in two lines), unless the document
  // shortens them to their cells.
  if (textosEnteros_) informe::escribirTextoEntero(*pdf, fuente, texto, x0, x1, yy, alineacion);
  else informe::escribirTextoCelda(*pdf, fuente, texto, x0, x1, yy, alineacion);
}

// --- The report sink -------------------------------------------------------------------

void DocumentoPDFVatro::escribirFilaTexto(const std::vector<std::string>& textos,
                                          const std::vector<float>& anchos) {
  comprobarSaltoPagina();
  fuenteDe("Helvetica");
  pdf->setfont(fuente, 8);
  x = indentado;
  for (std::size_t i = 0; i < textos.size() && i < anchos.size(); ++i) {
    const float ancho = anchos[i] * anchoTexto;
    escribirTextoCelda(textos[i], x, x + ancho, y, Alineacion::Izquierda);
    x += ancho;
  }
  x = indentado;
  y -= alturaLinea;
  ySeccion = y;
}

void DocumentoPDFVatro::escribirTextoEn(const std::string& etiqueta, const std::string& texto,
                                        float columna) {
  ySeccion = y;
  comprobarSaltoPagina();
  fuenteDe("Helvetica");
  pdf->setfont(fuente, 8);
  pdf->show_xy(etiqueta + texto, columna * u, y);
  y -= alturaLinea;
  ySeccion = y;
}

void DocumentoPDFVatro::bajar(float lineas) {
  y -= lineas * alturaLinea;
  ySeccion = y;
  comprobarSaltoPagina();
}

void DocumentoPDFVatro::escribirCabeceraTabla(const std::vector<std::string>& textos,
                                              const std::vector<float>& anchos) {
  escribirFilaTabla(textos, anchos, std::vector<std::string>(textos.size(), "Black"));
}

void DocumentoPDFVatro::filaAgrupada(const std::vector<std::string>& textos,
                                     const std::vector<float>& anchos,
                                     const std::vector<bool>& enmarcadas, bool negrita) {
  comprobarSaltoPagina();
  fuenteDe(negrita ? "Helvetica-Bold" : "Helvetica");
  pdf->setfont(fuente, 8);
  const float abajo = y - 0.2f * u;
  x = indentado;
  for (std::size_t i = 0; i < anchos.size(); ++i) {
    const float ancho = anchos[i] * anchoTexto;
    const bool marco = i < enmarcadas.size() && enmarcadas[i];
    if (marco) pdf->rect(x, abajo, ancho, alturaLinea);
    pdf->moveto(x, abajo);
    pdf->lineto(x, abajo + alturaLinea);
    if (i + 1 == anchos.size()) {
      pdf->moveto(x + ancho, abajo);
      pdf->lineto(x + ancho, abajo + alturaLinea);
    }
    pdf->stroke();
    if (i < textos.size())
      escribirTextoCelda(textos[i], x, x + ancho, marco ? y : y - 0.5f * alturaLinea,
                         Alineacion::Centrado);
    x += ancho;
  }
  x = indentado;
  y -= alturaLinea;
  ySeccion = y;
}

void DocumentoPDFVatro::escribirCabeceraTablaAgrupada(const std::vector<std::string>& textos,
                                                      const std::vector<float>& anchos,
                                                      const std::vector<bool>& enmarcadas) {
  filaAgrupada(textos, anchos, enmarcadas, true);
}

void DocumentoPDFVatro::escribirFilaTablaAgrupada(const std::vector<std::string>& textos,
                                                  const std::vector<float>& anchos,
                                                  const std::vector<bool>& enmarcadas) {
  filaAgrupada(textos, anchos, enmarcadas, false);
}

void DocumentoPDFVatro::escribirLinea(const std::string& etiqueta, const std::string& valor,
                                      float columna, int tamano) {
  ySeccion = y;
  comprobarSaltoPagina();
  const float recordado = std::round(pdf->get_fontsize());
  fuenteDe("Helvetica");
  pdf->setfont(fuente, static_cast<float>(tamano));
  pdf->show_xy(etiqueta + valor, columna * u, y);
  y -= alturaLinea;
  ySeccion = y;
  pdf->setfont(fuente, recordado);
}
