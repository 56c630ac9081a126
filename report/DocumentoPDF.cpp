#include "report/DocumentoPDF.h"

#include <algorithm>
#include <cmath>

#include "core/Directorios.h"
#include "core/Version.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "platform/InformePDF.h"
#include "platform/Numeros.h"
#include "report/PDF.h"

namespace {
constexpr float u = DocumentoPDF::kU;
constexpr float m = DocumentoPDF::kMargen;
} // namespace

// The document as a report sink.
class DocumentoPDF::Sumidero : public plataforma::InformePDF {
 public:
  explicit Sumidero(DocumentoPDF& d) : d_(d) {}
  void escribirTitulo(const std::string& texto) override { d_.escribirTitulo(texto, 1); }
  void escribirTitulo(const std::string& texto, int nivel) override { d_.escribirTitulo(texto, nivel); }
  // The general document has no open property rows: a framed row.
  void escribirFilaPropiedad(const std::vector<std::string>& textos, const std::vector<float>& anchos,
                             const std::vector<std::string>&, float) override {
    d_.saltoPagina();
    d_.escribirFilaTabla(textos, anchos);
  }
  void escribirFilaTabla(const std::vector<std::string>& textos, const std::vector<float>& anchos,
                         const std::vector<std::string>&) override {
    d_.saltoPagina();
    d_.escribirFilaTabla(textos, anchos);
  }
  void escribirFilaTexto(const std::vector<std::string>& textos,
                         const std::vector<float>& anchos) override {
    d_.saltoPagina();
    d_.escribirFilaTexto(textos, anchos);
  }
  void escribirTextoEn(const std::string& etiqueta, const std::string& texto,
                       float columna) override {
    d_.escribirTextoEn(etiqueta, texto, columna);
  }
  void escribirLineaSeparacion() override {
    d_.saltoPagina();
    PDF& pdf = d_.damePDF();
    pdf.setlinewidth(1);
    pdf.moveto(m, d_.y);
    pdf.lineto(static_cast<float>(d_.anchoPagina) - m, d_.y);
    pdf.stroke();
  }
  void bajar(float lineas) override {
    d_.y -= lineas * d_.alturaLinea;
    d_.saltoPagina();
  }
  void escribirCabeceraTabla(const std::vector<std::string>& textos,
                             const std::vector<float>& anchos) override {
    d_.saltoPagina();
    d_.escribirCabeceraTabla(textos, anchos);
  }
  void escribirCabeceraTablaAgrupada(const std::vector<std::string>& textos,
                                     const std::vector<float>& anchos,
                                     const std::vector<bool>& enmarcadas) override {
    d_.saltoPagina();
    d_.escribirCabeceraTablaAgrupada(textos, anchos, enmarcadas);
  }
  void escribirFilaTablaAgrupada(const std::vector<std::string>& textos,
                                 const std::vector<float>& anchos,
                                 const std::vector<bool>& enmarcadas) override {
    d_.saltoPagina();
    d_.escribirFilaTablaAgrupada(textos, anchos, enmarcadas);
  }
  void escribirLinea(const std::string& etiqueta, const std::string& valor, float columna,
                     int tamano) override {
    d_.escribirLinea(etiqueta, valor, columna, tamano);
  }
  void ponAlturaLinea(float puntos) override { d_.alturaLinea = puntos; }
  void nuevaPagina() override {
    d_.finPagina();
    d_.nuevaPagina();
  }

 private:
  DocumentoPDF& d_;
};

DocumentoPDF::DocumentoPDF(std::unique_ptr<PDF> p)
    : directorios(Directorios::dameInstancia()),
      version(Version::dameInstancia()),
      pdf(p ? std::move(p) : std::make_unique<PDF>()),
      xIndentado(0.5f * u + m),
      anchoTexto(595 - 2 * m - u),
      alturaLinea(0.6f * u),
      reloj_(informe::relojDelSistema()),
      sumidero_(std::make_unique<Sumidero>(*this)) {}

DocumentoPDF::~DocumentoPDF() = default;

plataforma::InformePDF& DocumentoPDF::comoInforme() { return *sumidero_; }

int DocumentoPDF::fuenteDe(const char* nombre) {
  fuente = pdf->findfont(nombre, "winansi", 0);
  return fuente;
}

std::string DocumentoPDF::rutaLogo(const std::string& fichero) const {
  if (fichero.empty()) return std::string();
  const std::string ruta = directorios->dameRutaLibreria(fichero);
  return plataforma::existeFichero(ruta) ? ruta : std::string();
}

// --- File -------------------------------------------------------------------

bool DocumentoPDF::abrir(const std::string& ruta) {
  if (pdf->open_file(ruta) == -1) {
    plataforma::mostrarMensaje(
        "No se puede crear la documentación. Puede ser que tenga el fichero abierto\n",
        "Información", plataforma::Icono::Informacion);
    return false;
  }
  switch (version->dameVersion()) {
    case Version::kVatro:
      pdf->set_info("Title", "VATRO");
      pdf->set_info("Creator", "VATRO");
      pdf->set_info("Author", informe::kAutor);
      break;
    case Version::kPelmar:
      pdf->set_info("Title", "Pelmar");
      pdf->set_info("Creator", informe::kCreadorPelmar);
      pdf->set_info("Author", "ZED");
      break;
    case Version::kTemudaro:
      pdf->set_info("Title", informe::kTituloTemudaro);
      pdf->set_info("Creator", "TEMUDARO");
      pdf->set_info("Author", informe::kAutor);
      break;
    default: break;
  }
  return true;
}

bool DocumentoPDF::cerrar() { return pdf->close(); }

// --- Pages ------------------------------------------------------------------

void DocumentoPDF::escribirPortada(const std::vector<std::string>& lista) {
  nombreProyecto = lista.empty() ? std::string() : lista[0];
  const std::string titulo = lista.size() > 1 ? lista[1] : std::string();
  fecha = informe::textoFecha(reloj_.ahora());
  const unsigned char modo = version->dameVersion();
  const std::string logo = modo == Version::kPelmar     ? informe::kLogoPortadaPelmar
                           : modo == Version::kTemudaro ? informe::kLogoPortadaTemudaro
                                                        : "";
  const float pw = static_cast<float>(anchoPagina);
  const float ph = static_cast<float>(altoPagina);
  pdf->begin_page(pw, ph);
  fuenteDe("Helvetica-Bold");
  pdf->setfont(fuente, 12);
  pdf->setlinewidth(2);
  pdf->moveto(m, ph - 4.2f * u);
  pdf->lineto(pw - m, ph - 4.2f * u);
  pdf->stroke();
  pdf->setfont(fuente, 14);
  if (modo == Version::kPelmar) {
    escribirTextoCelda(titulo, m, pw - m, ph - 3.8f * u, Alineacion::Centrado);
    textoCabecera = "Pelmar: " + titulo;
  } else if (modo == Version::kTemudaro) {
    escribirTextoCelda(informe::kTituloTemudaro, m, pw - m, ph - 3.8f * u, Alineacion::Centrado);
  }
  float ancla = ph - kMargenPortada;
  const std::string ruta = rutaLogo(logo);
  if (!ruta.empty()) {
    const int imagen = pdf->open_JPEG(ruta);
    const float ancho = static_cast<float>(pdf->get_image_width(imagen));
    float xImagen, escala;
    if (modo == Version::kPelmar) {
      ancla = 0.4f * ph;
      xImagen = static_cast<float>(anchoPagina / 2) - 0.35f * ancho;
      escala = 0.7f;
    } else {
      ancla = ph - 14 * u;
      xImagen = static_cast<float>(anchoPagina / 2) - 0.5f * ancho;
      escala = 1.0f;
    }
    pdf->place_image(imagen, xImagen, ancla, escala);
    pdf->close_image(imagen);
    pdf->stroke();
  }
  pdf->setfont(fuente, 12);
  const float t = ancla - 5 * alturaLinea;
  pdf->show_xy("Proyecto: " + nombreProyecto, m + u, t - kInterlineaPortada);
  pdf->show_xy("Fecha: " + fecha, m + u, t - 2 * kInterlineaPortada);
  pdf->setlinewidth(2);
  pdf->moveto(m, 3 * u);
  pdf->lineto(pw - m, 3 * u);
  pdf->stroke();
  pdf->setfont(fuente, 12);
  pdf->end_page();
}

void DocumentoPDF::nuevaPagina() {
  pdf->begin_page(static_cast<float>(anchoPagina), static_cast<float>(altoPagina));
  escribirCabeceraPie(*pdf, numeroPagina);
  ++numeroPagina;
  x = m;
  y = static_cast<float>(altoPagina) - 4.3f * u;
}

void DocumentoPDF::escribirCabeceraPie(PDF& p, int pagina) {
  const unsigned char modo = version->dameVersion();
  const float pw = static_cast<float>(anchoPagina);
  const float ph = static_cast<float>(altoPagina);
  std::string logoCabecera, logoPie, texto;
  if (modo == Version::kPelmar) {
    logoCabecera = informe::kLogoCabeceraPelmar;
    texto = textoCabecera;
  } else if (modo == Version::kTemudaro) {
    logoCabecera = informe::kLogoCabeceraTemudaro;
    logoPie = informe::kLogoPieTemudaro;
    texto = informe::kTituloTemudaro;
  }
  fuente = p.findfont("Helvetica", "winansi", 0);
  p.setfont(fuente, 10);
  p.setlinewidth(1);
  p.moveto(m, ph - 2.7f * u);
  p.lineto(pw - m, ph - 2.7f * u);
  p.stroke();
  const std::string rutaCabecera = rutaLogo(logoCabecera);
  if (!rutaCabecera.empty()) {
    const int imagen = p.open_JPEG(rutaCabecera);
    p.place_image(imagen, m, ph - 2.5f * u, 1.0f);
    p.close_image(imagen);
  }
  // Editions without a header of their own (the general document serves the
  // peak-load edition) take the peak-load edition's footer.
  float yPie = 1.0f * u;
  float yRegla = 1.5f * u;
  if (modo == Version::kTemudaro) {
    escribirTextoCelda(texto, pw - m - 10 * u, pw - m, ph - 2.5f * u, Alineacion::Izquierda);
    yRegla = 2.7f * u;
    yPie = 2.2f * u;
  } else if (modo == Version::kPelmar) {
    escribirTextoCelda(texto, m + 1.5f * u, pw - m, ph - 2.5f * u, Alineacion::Izquierda);
  }
  p.moveto(m, yRegla);
  p.lineto(pw - m, yRegla);
  p.stroke();
  p.show_xy("Fecha: " + fecha, m + 0.3f * u, yPie);
  p.show_xy(plataforma::formatoC("Página: %d", pagina), pw - m - 1.7f * u, yPie);
  if (modo == Version::kTemudaro) {
    const std::string rutaPie = rutaLogo(logoPie);
    if (!rutaPie.empty()) {
      const int imagen = p.open_JPEG(rutaPie);
      const float ancho = static_cast<float>(p.get_image_width(imagen));
      const float alto = static_cast<float>(p.get_image_height(imagen));
      p.place_image(imagen, static_cast<float>(anchoPagina / 2) - 0.45f * ancho, yPie - 0.9f * alto,
                    0.9f);
      p.close_image(imagen);
    }
    p.setfont(fuente, 12);
  }
  limiteInferior = 7.7f * u;
}

void DocumentoPDF::finPagina() {
  pdf->end_page();
  y = static_cast<float>(altoPagina);
  ySeccion = static_cast<float>(altoPagina);
}

bool DocumentoPDF::saltoPagina() {
  if (y < limiteInferior - 50) {
    finPagina();
    nuevaPagina();
    ySeccion += 0.8f * u;
    return true;
  }
  return false;
}

bool DocumentoPDF::saltoPaginaImagen() {
  if (y < limiteInferior - 60) {
    finPagina();
    nuevaPagina();
    return true;
  }
  return false;
}

void DocumentoPDF::girarPagina(bool apaisada) {
  if (apaisada) {
    pdf->translate(static_cast<float>(anchoPagina), 0);
    pdf->rotate(90);
    anchoPagina = 842;
    altoPagina = 595;
  } else {
    pdf->rotate(-90);
    pdf->translate(-static_cast<float>(anchoPagina), 0);
    anchoPagina = 595;
    altoPagina = 842;
  }
}

void DocumentoPDF::reiniciarMargenes() {
  anchoTexto = static_cast<float>(anchoPagina) - 2 * m - u;
  alturaLinea = 0.8f * u;
  xIndentado = 0.5f * u + m;
  x = static_cast<float>(anchoPagina) - xIndentado;
}

// --- Texts ------------------------------------------------------------------

void DocumentoPDF::escribirTextoCelda(const std::string& texto, float x0, float x1, float yy,
                                      Alineacion alineacion) {
  informe::escribirTextoCelda(*pdf, fuente, texto, x0, x1, yy, alineacion);
}

void DocumentoPDF::escribirTextoCentrado(float x0, float x1, float yy, const std::string& texto) {
  const float ancho = pdf->stringwidth(texto, fuente, pdf->get_fontsize());
  pdf->show_xy(texto, (x0 + x1) / 2 - ancho / 2, yy);
}

void DocumentoPDF::escribirTextoEn(const std::string& etiqueta, const std::string& valor,
                                   float columna) {
  x = columna * u;
  pdf->show_xy(etiqueta + valor, x, y);
  y -= alturaLinea;
}

void DocumentoPDF::escribirLinea(const std::string& etiqueta, const std::string& valor,
                                 float columna, int tamano) {
  if (saltoPagina()) {
    ySeccion = y - 0.8f * u;
    y = ySeccion;
  }
  const float recordado = std::round(pdf->get_fontsize());
  x = columna * u;
  fuenteDe("Helvetica");
  pdf->setfont(fuente, static_cast<float>(tamano));
  pdf->show_xy(etiqueta + valor, x, y);
  y -= alturaLinea;
  pdf->setfont(fuente, recordado);
}

void DocumentoPDF::escribirLeyenda(const std::string& texto, float rojo, float verde, float azul) {
  ponColorRelleno(rojo, verde, azul);
  x = m;
  y -= 0.25f * u;
  pdf->rect(m, y, 0.25f * u, 0.25f * u);
  pdf->fill_stroke();
  pdf->setfont(fuente, 8);
  ponColorRelleno(0, 0, 0);
  escribirTextoCelda(texto, m + u, static_cast<float>(anchoPagina) - m, y, Alineacion::Izquierda);
  pdf->setfont(fuente, 12);
  x = m;
}

void DocumentoPDF::ponColorRelleno(float rojo, float verde, float azul) {
  pdf->setrgbcolor_fill(rojo, verde, azul);
  pdf->fill();
}

// --- Headings -----------------------------------------------------------------

std::string DocumentoPDF::numeroTitulo(int nivel, bool puntoFinal) {
  if (nivel == 0) {
    ++capitulo;
    seccion = 0;
    subseccion = 0;
    return plataforma::formatoC("%d. ", capitulo);
  }
  if (nivel == 1) {
    ++seccion;
    subseccion = 0;
    return plataforma::formatoC("%d.%d. ", capitulo, seccion);
  }
  ++subseccion;
  return plataforma::formatoC(puntoFinal ? "%d.%d.%d. " : "%d.%d.%d ", capitulo, seccion,
                              subseccion);
}

void DocumentoPDF::escribirTitulo(const std::string& titulo, int nivel) {
  const float pw = static_cast<float>(anchoPagina);
  const float anchoTabla = dameAnchoTabla();
  x = m;
  y -= alturaLinea;
  const std::string numero = numeroTitulo(nivel, true);
  const float grosor = nivel == 0 ? 2.0f : 1.0f;
  fuenteDe("Helvetica-Bold");
  pdf->setfont(fuente, 14);
  const float wn = pdf->stringwidth(numero, fuente, 14);
  const float wt = pdf->stringwidth(titulo, fuente, 14);
  pdf->show_xy(numero, m + 0.3f * u, y + 0.2f * u);
  if (wn + wt <= anchoTabla) {
    pdf->show_xy(titulo, m + 0.3f * u + wn, y + 0.2f * u);
    pdf->setlinewidth(grosor);
    pdf->moveto(m, y);
    pdf->lineto(pw - m, y);
    pdf->stroke();
    y -= 1.5f * alturaLinea;
  } else {
    // The first line ends at the last blank before the room runs out.
    std::size_t corte = std::string::npos;
    for (std::size_t i = titulo.find(' '); i != std::string::npos; i = titulo.find(' ', i + 1)) {
      if (pdf->stringwidth(titulo.substr(0, i), fuente, 14) < anchoTabla - wn - 2)
        corte = i;
      else
        break;
    }
    std::string resto = titulo;
    if (corte != std::string::npos) {
      pdf->show_xy(titulo.substr(0, corte), m + 0.3f * u + wn, y + 0.2f * u);
      resto = titulo.substr(corte);
    }
    pdf->show_xy(resto, m + 0.3f * u + wn, y + 0.2f * u - alturaLinea);
    pdf->setlinewidth(grosor);
    pdf->moveto(m, y - alturaLinea);
    pdf->lineto(pw - m, y - alturaLinea);
    pdf->stroke();
    y -= 2.5f * alturaLinea;
  }
  fuenteDe("Helvetica");
  pdf->setfont(fuente, 12);
}

void DocumentoPDF::escribirTituloEn(PDF& p, const std::string& titulo, int nivel, float x0,
                                    float y0) {
  const float pw = static_cast<float>(anchoPagina);
  const float anchoTabla = dameAnchoTabla();
  p.setlinewidth(1);
  const std::string numero = numeroTitulo(nivel, false);
  if (nivel == 0) {
    p.rect(x0, y0, anchoTabla, 0.7f * u);
  } else {
    p.moveto(x0, y0);
    p.lineto(pw - m, y0);
  }
  p.stroke();
  fuente = p.findfont("Helvetica-Bold", "winansi", 0);
  p.setfont(fuente, 14);
  const float wn = p.stringwidth(numero, fuente, 14);
  const float wt = p.stringwidth(titulo, fuente, 14);
  p.show_xy(numero, x0 + 0.3f * u, y0 + 0.2f * u);
  if (wn + wt <= anchoTabla) {
    p.show_xy(titulo, x0 + 0.3f * u + wn, y0 + 0.2f * u);
  } else {
    std::string primera = titulo;
    while (!primera.empty() && p.stringwidth(primera, fuente, 14) >= anchoTabla - wn - 2)
      primera = informe::sinUltimoCaracter(primera);
    p.show_xy(primera, x0 + 0.3f * u + wn, y0 + 0.2f * u);
    p.show_xy(titulo.substr(primera.size()), x0 + 0.3f * u + wn, y0 + 0.2f * u - alturaLinea);
  }
  fuente = p.findfont("Helvetica", "winansi", 0);
}

void DocumentoPDF::escribirPieFigura(const std::string& texto) {
  pdf->setlinewidth(1);
  x = m;
  const float yEntrada = y;
  y -= alturaLinea;
  ++figura;
  const std::string pie = plataforma::formatoC("Figura %d.%d: ", capitulo, figura) + texto;
  fuenteDe("Helvetica-Oblique");
  pdf->setfont(fuente, 8);
  escribirTextoCelda(pie, m, static_cast<float>(anchoPagina) - m, yEntrada, Alineacion::Centrado);
  y -= 1.5f * alturaLinea;
  fuenteDe("Helvetica");
  pdf->setfont(fuente, 12);
}

// --- Tables ------------------------------------------------------------------

void DocumentoPDF::separadoresColumnas(const std::vector<float>& anchos, float y0) {
  const float anchoTabla = dameAnchoTabla();
  float izquierda = m;
  for (std::size_t i = 0; i < anchos.size(); ++i) {
    if (i > 0) {
      pdf->moveto(izquierda, y0);
      pdf->lineto(izquierda, y0 + alturaLinea);
    }
    izquierda += anchos[i] * anchoTabla;
  }
  pdf->stroke();
}

int DocumentoPDF::escribirCabeceraTabla(const std::vector<std::string>& titulos,
                                        const std::vector<float>& anchos) {
  const float anchoTabla = dameAnchoTabla();
  x = m;
  fuenteDe("Helvetica-Bold");
  pdf->setfont(fuente, 8);
  pdf->rect(m, y - 0.2f * u, anchoTabla, alturaLinea);
  pdf->stroke();
  separadoresColumnas(anchos, y - 0.2f * u);
  float izquierda = m;
  for (std::size_t i = 0; i < titulos.size() && i < anchos.size(); ++i) {
    const float ancho = anchos[i] * anchoTabla;
    escribirTextoCelda(titulos[i], izquierda, izquierda + ancho, y - 0.1f * u, Alineacion::Centrado);
    izquierda += ancho;
  }
  y -= alturaLinea;
  return static_cast<int>(titulos.size());
}

int DocumentoPDF::escribirCabeceraTablaDoble(const std::vector<std::string>& titulos,
                                             const std::vector<float>& anchos) {
  const float anchoTabla = dameAnchoTabla();
  x = m;
  fuenteDe("Helvetica-Bold");
  pdf->setfont(fuente, 8);
  const float f0 = anchos.empty() ? 0.0f : anchos[0] * anchoTabla;
  pdf->rect(m + f0, y - 0.2f * u, anchoTabla - f0, alturaLinea);
  pdf->stroke();
  separadoresColumnas(anchos, y - 0.2f * u);
  float izquierda = m;
  for (std::size_t i = 0; i < titulos.size() && i < anchos.size(); ++i) {
    const float ancho = anchos[i] * anchoTabla;
    const float yTexto = i == 0 ? y - 0.5f * alturaLinea - 0.1f * u : y - 0.1f * alturaLinea;
    escribirTextoCelda(titulos[i], izquierda, izquierda + ancho, yTexto, Alineacion::Centrado);
    izquierda += ancho;
  }
  y -= alturaLinea;
  return static_cast<int>(titulos.size());
}

int DocumentoPDF::escribirCabeceraTablaAgrupada(const std::vector<std::string>& titulos,
                                                const std::vector<float>& anchos,
                                                const std::vector<bool>& enmarcadas) {
  fuenteDe("Helvetica-Bold");
  pdf->setfont(fuente, 8);
  dibujarFilaAgrupada(titulos, anchos, enmarcadas);
  return static_cast<int>(titulos.size());
}

void DocumentoPDF::escribirFilaTablaAgrupada(const std::vector<std::string>& textos,
                                             const std::vector<float>& anchos,
                                             const std::vector<bool>& enmarcadas) {
  fuenteDe("Helvetica");
  pdf->setfont(fuente, 8);
  dibujarFilaAgrupada(textos, anchos, enmarcadas);
}

void DocumentoPDF::dibujarFilaAgrupada(const std::vector<std::string>& textos,
                                       const std::vector<float>& anchos,
                                       const std::vector<bool>& enmarcadas) {
  const float anchoTabla = dameAnchoTabla();
  x = m;
  float izquierda = m;
  const float y0 = y - 0.2f * u;
  for (std::size_t i = 0; i < anchos.size(); ++i) {
    const float ancho = anchos[i] * anchoTabla;
    const bool marco = i < enmarcadas.size() && enmarcadas[i];
    if (marco) pdf->rect(izquierda, y0, ancho, alturaLinea);
    if (i > 0) {
      pdf->moveto(izquierda, y0);
      pdf->lineto(izquierda, y0 + alturaLinea);
    }
    if (i + 1 == anchos.size()) {
      pdf->moveto(izquierda + ancho, y0);
      pdf->lineto(izquierda + ancho, y0 + alturaLinea);
    }
    pdf->stroke();
    if (i < textos.size())
      escribirTextoCelda(textos[i], izquierda, izquierda + ancho, marco ? y : y - 0.5f * alturaLinea,
                         Alineacion::Centrado);
    izquierda += ancho;
  }
  y -= alturaLinea;
}

void DocumentoPDF::escribirFilaTabla(const std::vector<std::string>& textos,
                                     const std::vector<float>& anchos) {
  const float anchoTabla = dameAnchoTabla();
  x = m;
  fuenteDe("Helvetica");
  pdf->setfont(fuente, 8);
  pdf->rect(m, y - 0.2f * u, anchoTabla, alturaLinea);
  pdf->stroke();
  separadoresColumnas(anchos, y - 0.2f * u);
  float izquierda = m;
  for (std::size_t i = 0; i < textos.size() && i < anchos.size(); ++i) {
    const float ancho = anchos[i] * anchoTabla;
    const float x0 = izquierda + 0.3f * u;
    const float x1 = izquierda + ancho;
    // A number is never cut: one too wide for its narrow column is written
    // smaller until it fits.
    std::string numero = textos[i];
    std::replace(numero.begin(), numero.end(), ',', '.');
    double valor = 0;
    const float w = pdf->stringwidth(textos[i], fuente, 8);
    if (i > 0 && w >= x1 - x0 && plataforma::convertirDoubleC(numero, valor)) {
      const float tamano = std::max(4.0f, std::floor(8.0f * (x1 - x0 - 0.5f) / w * 2) / 2);
      pdf->setfont(fuente, tamano);
      escribirTextoCelda(textos[i], x0, x1, y - 0.15f * alturaLinea, Alineacion::Derecha);
      pdf->setfont(fuente, 8);
    } else {
      escribirTextoCelda(textos[i], x0, x1, y - 0.15f * alturaLinea,
                         i == 0 ? Alineacion::Izquierda : Alineacion::Derecha);
    }
    izquierda += ancho;
  }
  y -= alturaLinea;
}

int DocumentoPDF::escribirFilaTexto(const std::vector<std::string>& textos,
                                    const std::vector<float>& anchos) {
  const float anchoTabla = dameAnchoTabla();
  fuenteDe("Helvetica");
  pdf->setfont(fuente, 10);
  float izquierda = m + 0.5f * u;
  for (std::size_t i = 0; i < textos.size() && i < anchos.size(); ++i) {
    const float ancho = anchos[i] * anchoTabla;
    escribirTextoCelda(textos[i], izquierda, izquierda + ancho, y, Alineacion::Izquierda);
    izquierda += ancho;
  }
  y -= alturaLinea;
  return static_cast<int>(textos.size());
}

// --- Pictures -----------------------------------------------------------------

void DocumentoPDF::escribirImagen(const std::string& ruta, float escala) {
  if (!plataforma::existeFichero(ruta)) return;
  const int imagen = pdf->open_JPEG(ruta);
  const float ancho = static_cast<float>(pdf->get_image_width(imagen)) * escala;
  const float alto = static_cast<float>(pdf->get_image_height(imagen)) * escala;
  y -= alto;
  if (saltoPaginaImagen()) y -= alto;
  x = static_cast<float>(anchoPagina / 2) - ancho / 2;
  pdf->place_image(imagen, x, y, escala);
  pdf->close_image(imagen);
  pdf->stroke();
  y -= alturaLinea;
  x = m;
}
