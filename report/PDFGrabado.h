#pragma once
// A PDF that records every operation, in order, before doing it: tests read
// what a document drew (texts with their positions, rules, frames, fonts,
// pages) and still measure with the real metrics, and may still write the
// file.
#include <string>
#include <vector>

#include "report/PDF.h"

class PDFGrabado : public PDF {
 public:
  struct Llamada {
    std::string operacion;           // the operation's name: "show_xy", "rect", ...
    std::vector<std::string> textos; // texts, names and paths
    std::vector<float> numeros;      // the numeric arguments in order
  };
  // A text drawn, with the font in use.
  struct Texto {
    std::string texto;
    float x = 0;
    float y = 0;
    std::string fuente;
    float tamano = 0;
    int pagina = 0;  // pages begun before it (the first page is 1)
  };

  int open_file(const std::string& ruta) override;
  void set_info(const std::string& clave, const std::string& valor) override;
  bool close() override;
  void begin_page(float ancho, float alto) override;
  void end_page() override;
  int findfont(const std::string& nombre, const std::string& codificacion, int incrustar) override;
  void setfont(int fuente, float tamano) override;
  void show_xy(const std::string& texto, float x, float y) override;
  void continue_text(const std::string& texto) override;
  void setlinewidth(float ancho) override;
  void moveto(float x, float y) override;
  void lineto(float x, float y) override;
  void rect(float x, float y, float ancho, float alto) override;
  void stroke() override;
  void fill() override;
  void fill_stroke() override;
  void setrgbcolor_fill(float rojo, float verde, float azul) override;
  void translate(float tx, float ty) override;
  void rotate(float grados) override;
  int open_JPEG(const std::string& ruta) override;
  void place_image(int imagen, float x, float y, float escala) override;
  void close_image(int imagen) override;

  const std::vector<Llamada>& llamadas() const { return llamadas_; }
  std::vector<Llamada> deOperacion(const std::string& operacion) const;
  const std::vector<Texto>& textos() const { return textos_; }
  // The texts drawn, in order, as they were given.
  std::vector<std::string> soloTextos() const;
  // The first text drawn that equals t; null when none.
  const Texto* buscarTexto(const std::string& t) const;
  // Pages begun.
  int paginasEmpezadas() const { return paginas(); }
  void olvidar() {
    llamadas_.clear();
    textos_.clear();
  }

 private:
  void anotar(std::string operacion, std::vector<std::string> textos, std::vector<float> numeros);
  std::vector<Llamada> llamadas_;
  std::vector<Texto> textos_;
  std::vector<std::string> nombresFuentes_;
  std::string fuenteActual_;
  float tamanoActual_ = 0;
  float ultimoX_ = 0;
  float ultimoY_ = 0;
};
