#include "report/PDF.h"

#include <cmath>
#include <fstream>
#include <numbers>

#include <hpdf.h>

#include "platform/Codificacion.h"
#include "platform/Ficheros.h"

namespace {

// No handler of libharu's may jump out of the library: failures are left in
// the document's error state, which every operation clears before it works.
void sinSalto(HPDF_STATUS, HPDF_STATUS, void*) {}

HPDF_Doc doc(void* d) { return static_cast<HPDF_Doc>(d); }
HPDF_Page pag(void* p) { return static_cast<HPDF_Page>(p); }

} // namespace

PDF::PDF() {
  doc_ = HPDF_New(sinSalto, nullptr);
  if (doc_) HPDF_SetCompressionMode(doc(doc_), HPDF_COMP_ALL);
}

PDF::~PDF() {
  if (doc_) HPDF_Free(doc(doc_));
}

int PDF::open_file(const std::string& ruta) {
  if (!doc_) return -1;
  const auto destino = plataforma::rutaParaEscribir(ruta);
  // A link of the installation's to outside it is not written through.
  if (plataforma::saleDeInstalacion(destino)) return -1;
  std::ofstream f(destino, std::ios::binary | std::ios::trunc);
  if (!f) return -1;
  ruta_ = destino.string();
  abierto_ = true;
  return 0;
}

void PDF::set_info(const std::string& clave, const std::string& valor) {
  if (!doc_) return;
  HPDF_ResetError(doc(doc_));
  HPDF_InfoType tipo;
  if (clave == "Title") tipo = HPDF_INFO_TITLE;
  else if (clave == "Creator") tipo = HPDF_INFO_CREATOR;
  else if (clave == "Author") tipo = HPDF_INFO_AUTHOR;
  else if (clave == "Subject") tipo = HPDF_INFO_SUBJECT;
  else if (clave == "Keywords") tipo = HPDF_INFO_KEYWORDS;
  else return;
  HPDF_SetInfoAttr(doc(doc_), tipo, plataforma::utf8ACp1252(valor).c_str());
}

bool PDF::close() {
  if (!doc_) return false;
  if (pagina_) end_page();
  if (!abierto_) return false;
  abierto_ = false;
  HPDF_ResetError(doc(doc_));
  return HPDF_SaveToFile(doc(doc_), ruta_.c_str()) == HPDF_OK;
}

void PDF::begin_page(float ancho, float alto) {
  if (!doc_) return;
  if (pagina_) end_page();
  HPDF_ResetError(doc(doc_));
  pagina_ = HPDF_AddPage(doc(doc_));
  if (!pagina_) return;
  HPDF_Page_SetWidth(pag(pagina_), ancho);
  HPDF_Page_SetHeight(pag(pagina_), alto);
  ++paginas_;
  trazado_ = false;
  aplicarEstado();
}

void PDF::end_page() {
  if (!pagina_) return;
  terminarTrazado();
  pagina_ = nullptr;
}

int PDF::findfont(const std::string& nombre, const std::string& codificacion, int) {
  for (std::size_t i = 0; i < nombresFuentes_.size(); ++i)
    if (nombresFuentes_[i] == nombre) return static_cast<int>(i);
  if (!doc_) return -1;
  HPDF_ResetError(doc(doc_));
  // Every writer asks for "winansi"; the built-in faces have no other
  // encoding that the writers' texts could use.
  (void)codificacion;
  HPDF_Font f = HPDF_GetFont(doc(doc_), nombre.c_str(), "WinAnsiEncoding");
  if (!f) return -1;
  nombresFuentes_.push_back(nombre);
  fuentes_.push_back(f);
  return static_cast<int>(fuentes_.size() - 1);
}

void PDF::setfont(int fuente, float tamano) {
  if (fuente < 0 || fuente >= static_cast<int>(fuentes_.size())) return;
  fuente_ = fuente;
  tamano_ = tamano;
}

float PDF::get_fontsize() { return tamano_; }

float PDF::stringwidth(const std::string& texto, int fuente, float tamano) {
  if (fuente < 0 || fuente >= static_cast<int>(fuentes_.size()) || texto.empty()) return 0.0f;
  const std::string bytes = plataforma::utf8ACp1252(texto);
  HPDF_ResetError(doc(doc_));
  const HPDF_TextWidth tw = HPDF_Font_TextWidth(
      static_cast<HPDF_Font>(fuentes_[static_cast<std::size_t>(fuente)]),
      reinterpret_cast<const HPDF_BYTE*>(bytes.data()), static_cast<HPDF_UINT>(bytes.size()));
  return static_cast<float>(tw.width) * tamano / 1000.0f;
}

void PDF::show_xy(const std::string& texto, float x, float y) {
  ultimoX_ = x;
  ultimoY_ = y;
  if (!pagina_ || fuente_ < 0) return;
  terminarTrazado();
  HPDF_ResetError(doc(doc_));
  HPDF_Page p = pag(pagina_);
  HPDF_Page_BeginText(p);
  HPDF_Page_SetFontAndSize(p, static_cast<HPDF_Font>(fuentes_[static_cast<std::size_t>(fuente_)]),
                           tamano_);
  HPDF_Page_TextOut(p, x, y, plataforma::utf8ACp1252(texto).c_str());
  HPDF_Page_EndText(p);
}

void PDF::continue_text(const std::string& texto) {
  show_xy(texto, ultimoX_, ultimoY_ - tamano_);
}

void PDF::setlinewidth(float ancho) {
  anchoLinea_ = ancho;
  if (pagina_ && !trazado_) HPDF_Page_SetLineWidth(pag(pagina_), ancho);
}

void PDF::empezarTrazado() {
  if (trazado_) return;
  aplicarEstado();
  trazado_ = true;
}

void PDF::terminarTrazado() {
  if (!trazado_) return;
  HPDF_ResetError(doc(doc_));
  HPDF_Page_Stroke(pag(pagina_));
  trazado_ = false;
}

void PDF::aplicarEstado() {
  if (!pagina_) return;
  HPDF_ResetError(doc(doc_));
  HPDF_Page_SetLineWidth(pag(pagina_), anchoLinea_);
  HPDF_Page_SetRGBFill(pag(pagina_), relleno_[0], relleno_[1], relleno_[2]);
}

void PDF::moveto(float x, float y) {
  if (!pagina_) return;
  empezarTrazado();
  HPDF_Page_MoveTo(pag(pagina_), x, y);
}

void PDF::lineto(float x, float y) {
  if (!pagina_ || !trazado_) return;
  HPDF_Page_LineTo(pag(pagina_), x, y);
}

void PDF::rect(float x, float y, float ancho, float alto) {
  if (!pagina_) return;
  empezarTrazado();
  HPDF_Page_Rectangle(pag(pagina_), x, y, ancho, alto);
}

void PDF::stroke() { terminarTrazado(); }

void PDF::fill() {
  if (!trazado_) return;
  HPDF_ResetError(doc(doc_));
  HPDF_Page_Fill(pag(pagina_));
  trazado_ = false;
}

void PDF::fill_stroke() {
  if (!trazado_) return;
  HPDF_ResetError(doc(doc_));
  HPDF_Page_FillStroke(pag(pagina_));
  trazado_ = false;
}

void PDF::setrgbcolor_fill(float rojo, float verde, float azul) {
  relleno_[0] = rojo;
  relleno_[1] = verde;
  relleno_[2] = azul;
  if (pagina_ && !trazado_) HPDF_Page_SetRGBFill(pag(pagina_), rojo, verde, azul);
}

void PDF::translate(float tx, float ty) {
  if (!pagina_) return;
  terminarTrazado();
  HPDF_Page_Concat(pag(pagina_), 1, 0, 0, 1, tx, ty);
}

void PDF::rotate(float grados) {
  if (!pagina_) return;
  terminarTrazado();
  const float a = grados * std::numbers::pi_v<float> / 180.0f;
  HPDF_Page_Concat(pag(pagina_), std::cos(a), std::sin(a), -std::sin(a), std::cos(a), 0, 0);
}

int PDF::open_JPEG(const std::string& ruta) {
  if (!doc_) return -1;
  HPDF_ResetError(doc(doc_));
  const std::string local = plataforma::rutaParaLeer(ruta).string();
  HPDF_Image img = HPDF_LoadJpegImageFromFile(doc(doc_), local.c_str());
  if (!img) {
    HPDF_ResetError(doc(doc_));
    return -1;
  }
  imagenes_.push_back(img);
  return static_cast<int>(imagenes_.size() - 1);
}

int PDF::get_image_width(int imagen) {
  if (imagen < 0 || imagen >= static_cast<int>(imagenes_.size())) return 0;
  return static_cast<int>(HPDF_Image_GetWidth(static_cast<HPDF_Image>(imagenes_[static_cast<std::size_t>(imagen)])));
}

int PDF::get_image_height(int imagen) {
  if (imagen < 0 || imagen >= static_cast<int>(imagenes_.size())) return 0;
  return static_cast<int>(HPDF_Image_GetHeight(static_cast<HPDF_Image>(imagenes_[static_cast<std::size_t>(imagen)])));
}

void PDF::place_image(int imagen, float x, float y, float escala) {
  if (!pagina_ || imagen < 0 || imagen >= static_cast<int>(imagenes_.size())) return;
  terminarTrazado();
  HPDF_ResetError(doc(doc_));
  HPDF_Image img = static_cast<HPDF_Image>(imagenes_[static_cast<std::size_t>(imagen)]);
  HPDF_Page_DrawImage(pag(pagina_), img, x, y,
                      static_cast<float>(HPDF_Image_GetWidth(img)) * escala,
                      static_cast<float>(HPDF_Image_GetHeight(img)) * escala);
}

// The picture belongs to the document until it is written: libharu keeps
// one copy of its data however often it is placed.
void PDF::close_image(int) {}
