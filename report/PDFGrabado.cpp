/*
 * Each overridden operation notes its name and arguments in llamadas_ and then runs the PDF
 * version, so the document is still really produced while the calls can be read back in order. Two
 * kinds of record grow side by side: the raw calls, and the texts with position, font, size and
 * page. To fill the second, findfont, setfont, show_xy and continue_text keep the current font and
 * last position here, because the base keeps its own private. Queries such as stringwidth are not
 * overridden, so measuring leaves no record.
 */
#include "report/PDFGrabado.h"

#include <utility>

// Called before the base operation, so an operation that then fails is recorded too; results are
// not.
void PDFGrabado::anotar(std::string operacion, std::vector<std::string> textos,
                        std::vector<float> numeros) {
  llamadas_.push_back({std::move(operacion), std::move(textos), std::move(numeros)});
}

int PDFGrabado::open_file(const std::string& ruta) {
  anotar("open_file", {ruta}, {});
  return PDF::open_file(ruta);
}

void PDFGrabado::set_info(const std::string& clave, const std::string& valor) {
  anotar("set_info", {clave, valor}, {});
  PDF::set_info(clave, valor);
}

bool PDFGrabado::close() {
  anotar("close", {}, {});
  return PDF::close();
}

void PDFGrabado::begin_page(float ancho, float alto) {
  anotar("begin_page", {}, {ancho, alto});
  PDF::begin_page(ancho, alto);
}

void PDFGrabado::end_page() {
  anotar("end_page", {}, {});
  PDF::end_page();
}

int PDFGrabado::findfont(const std::string& nombre, const std::string& codificacion, int incrustar) {
  anotar("findfont", {nombre, codificacion}, {static_cast<float>(incrustar)});
  const int f = PDF::findfont(nombre, codificacion, incrustar);
  if (f >= 0) {
    // Handles index this table. It grows only as far as the handle needs, and asking for the same
    // face again just rewrites its slot.
    if (nombresFuentes_.size() <= static_cast<std::size_t>(f))
      nombresFuentes_.resize(static_cast<std::size_t>(f) + 1);
    nombresFuentes_[static_cast<std::size_t>(f)] = nombre;
  }
  return f;
}

void PDFGrabado::setfont(int fuente, float tamano) {
  // A handle that findfont never gave here, negative ones included, is recorded with an empty name
  // instead of reading outside the table.
  const std::string nombre = fuente >= 0 && static_cast<std::size_t>(fuente) < nombresFuentes_.size()
                                 ? nombresFuentes_[static_cast<std::size_t>(fuente)]
                                 : std::string();
  anotar("setfont", {nombre}, {static_cast<float>(fuente), tamano});
  // olvidar() leaves the font and the last position alone, so texts drawn after it are still
  // recorded correctly.
  fuenteActual_ = nombre;
  tamanoActual_ = tamano;
  PDF::setfont(fuente, tamano);
}

void PDFGrabado::show_xy(const std::string& texto, float x, float y) {
  anotar("show_xy", {texto}, {x, y});
  textos_.push_back({texto, x, y, fuenteActual_, tamanoActual_, paginas()});
  ultimoX_ = x;
  ultimoY_ = y;
  PDF::show_xy(texto, x, y);
}

void PDFGrabado::continue_text(const std::string& texto) {
  anotar("continue_text", {texto}, {});
  // After show_xy at y = 700 with size 12, the first continued text is recorded at 688 and the
  // next at 676, both at the same x.
  textos_.push_back({texto, ultimoX_, ultimoY_ - tamanoActual_, fuenteActual_, tamanoActual_,
                     paginas()});
  ultimoY_ -= tamanoActual_;
  PDF::continue_text(texto);
}

void PDFGrabado::setlinewidth(float ancho) {
  anotar("setlinewidth", {}, {ancho});
  PDF::setlinewidth(ancho);
}

void PDFGrabado::moveto(float x, float y) {
  anotar("moveto", {}, {x, y});
  PDF::moveto(x, y);
}

void PDFGrabado::lineto(float x, float y) {
  anotar("lineto", {}, {x, y});
  PDF::lineto(x, y);
}

void PDFGrabado::rect(float x, float y, float ancho, float alto) {
  anotar("rect", {}, {x, y, ancho, alto});
  PDF::rect(x, y, ancho, alto);
}

void PDFGrabado::stroke() {
  anotar("stroke", {}, {});
  PDF::stroke();
}

void PDFGrabado::fill() {
  anotar("fill", {}, {});
  PDF::fill();
}

void PDFGrabado::fill_stroke() {
  anotar("fill_stroke", {}, {});
  PDF::fill_stroke();
}

void PDFGrabado::setrgbcolor_fill(float rojo, float verde, float azul) {
  anotar("setrgbcolor_fill", {}, {rojo, verde, azul});
  PDF::setrgbcolor_fill(rojo, verde, azul);
}

void PDFGrabado::translate(float tx, float ty) {
  anotar("translate", {}, {tx, ty});
  PDF::translate(tx, ty);
}

void PDFGrabado::rotate(float grados) {
  anotar("rotate", {}, {grados});
  PDF::rotate(grados);
}

int PDFGrabado::open_JPEG(const std::string& ruta) {
  anotar("open_JPEG", {ruta}, {});
  return PDF::open_JPEG(ruta);
}

void PDFGrabado::place_image(int imagen, float x, float y, float escala) {
  anotar("place_image", {}, {static_cast<float>(imagen), x, y, escala});
  PDF::place_image(imagen, x, y, escala);
}

void PDFGrabado::close_image(int imagen) {
  anotar("close_image", {}, {static_cast<float>(imagen)});
  PDF::close_image(imagen);
}

std::vector<PDFGrabado::Llamada> PDFGrabado::deOperacion(const std::string& operacion) const {
  std::vector<Llamada> r;
  for (const Llamada& l : llamadas_)
    if (l.operacion == operacion) r.push_back(l);
  return r;
}

std::vector<std::string> PDFGrabado::soloTextos() const {
  std::vector<std::string> r;
  for (const Texto& t : textos_) r.push_back(t.texto);
  return r;
}

// The pointer goes into textos_, so it holds only until another text is drawn or olvidar() is
// called.
const PDFGrabado::Texto* PDFGrabado::buscarTexto(const std::string& t) const {
  for (const Texto& x : textos_)
    if (x.texto == t) return &x;
  return nullptr;
}
