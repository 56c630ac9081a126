#pragma once
// The one boundary to the PDF library (libharu).  Every document writer owns
// one PDF and draws through it; each operation is named after the entry
// point of the pdflib-style C interface that the writers were designed on.
//
// Coordinates and sizes are PDF points, origin at the lower left corner of
// the page.  Texts are UTF-8 and are written as Windows-1252 (WinAnsi) into
// the built-in Helvetica faces; widths are measured on the same bytes with
// the standard metrics of those faces.
//
// What the writers rely on beyond libharu's own behaviour:
//  - open_file answers -1 when the file cannot be created (the file is
//    created there and then; libharu itself writes only when closing);
//  - text may be shown at any moment inside a page: each show_xy is its own
//    text block, and an open path is stroked before it;
//  - continue_text goes one line below the last text at its starting x, the
//    line being the current font size;
//  - stroke, fill and fill_stroke without an open path do nothing;
//  - the line width and the fill colour may be set at any time, also
//    between pages, and hold for the next paths and texts;
//  - translate and rotate between pages do nothing (every page takes the
//    size that begin_page gives it);
//  - close ends a page that is still open, then writes the file;
//  - a JPEG is placed at one point per pixel (times the scale).
// Virtual so that tests can record what a writer draws (PDFGrabado).
#include <string>
#include <vector>

class PDF {
 public:
  PDF();
  virtual ~PDF();
  PDF(const PDF&) = delete;
  PDF& operator=(const PDF&) = delete;

  // -1 when the file cannot be created; 0 otherwise.
  virtual int open_file(const std::string& ruta);
  virtual void set_info(const std::string& clave, const std::string& valor);
  // Writes the file; false when it could not be written.
  virtual bool close();

  virtual void begin_page(float ancho, float alto);
  virtual void end_page();

  // A handle (0, 1, ...) of a built-in face; the same handle for the same
  // face.  The encoding is always "winansi"; nothing is embedded.
  virtual int findfont(const std::string& nombre, const std::string& codificacion, int incrustar);
  virtual void setfont(int fuente, float tamano);
  virtual float get_fontsize();
  virtual float stringwidth(const std::string& texto, int fuente, float tamano);
  virtual void show_xy(const std::string& texto, float x, float y);
  virtual void continue_text(const std::string& texto);

  virtual void setlinewidth(float ancho);
  virtual void moveto(float x, float y);
  virtual void lineto(float x, float y);
  virtual void rect(float x, float y, float ancho, float alto);
  virtual void stroke();
  virtual void fill();
  virtual void fill_stroke();
  virtual void setrgbcolor_fill(float rojo, float verde, float azul);
  virtual void translate(float tx, float ty);
  virtual void rotate(float grados);

  // -1 when the file is no JPEG that can be read.
  virtual int open_JPEG(const std::string& ruta);
  virtual int get_image_width(int imagen);
  virtual int get_image_height(int imagen);
  virtual void place_image(int imagen, float x, float y, float escala);
  virtual void close_image(int imagen);

  // Pages begun so far (for the writers' own checks).
  int paginas() const { return paginas_; }

 private:
  void empezarTrazado();
  void terminarTrazado();
  void aplicarEstado();

  void* doc_ = nullptr;
  void* pagina_ = nullptr;
  std::string ruta_;
  bool abierto_ = false;
  bool trazado_ = false;
  std::vector<std::string> nombresFuentes_;
  std::vector<void*> fuentes_;
  std::vector<void*> imagenes_;
  int fuente_ = -1;
  float tamano_ = 0.0f;
  float anchoLinea_ = 1.0f;
  float relleno_[3] = {0.0f, 0.0f, 0.0f};
  float ultimoX_ = 0.0f;
  float ultimoY_ = 0.0f;
  int paginas_ = 0;
};
