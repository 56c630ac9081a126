#include "averaging/InformePromedio.h"

#include "averaging/Proyectos.h"
#include "core/Formato.h"
#include "platform/Procesos.h"
#include "report/PDF.h"

namespace {
constexpr float u = DocumentoPDFVatro::kU;
constexpr float m = DocumentoPDFVatro::kMargen;
constexpr float kAnchoFila = DocumentoPDFVatro::kAncho - 2 * m;
} // namespace

DocumentoPromedio::DocumentoPromedio(std::unique_ptr<PDF> pdf) : DocumentoPDFVatro(std::move(pdf)) {}

void DocumentoPromedio::fuente(const char* nombre, float tamano) {
  PDF& pdf = damePDF();
  pdf.setfont(pdf.findfont(nombre, "winansi", 0), tamano);
}

void DocumentoPromedio::escribirTituloPromedio() {
  fuente("Helvetica", 12);
  damePDF().show_xy("El resultado promedio de los proyectos:", dameIndentado(), dameY() - u);
  ponY(dameY() - 3 * dameAlturaLinea());
  ponYSeccion(dameY());
}

void DocumentoPromedio::escribirCumplimiento(bool cumple) {
  fuente("Helvetica", 12);
  const std::string veredicto = cumple ? "CUMPLE" : "NO CUMPLE";
  damePDF().show_xy("  El edificio descrito en este informe " + veredicto + " con la demanda", dameIndentado(),
                    dameY() - u);
  ponY(dameY() - 3 * dameAlturaLinea());
  ponYSeccion(dameY());
}

void DocumentoPromedio::escribirFilaPromedio(const std::vector<std::string>& textos,
                                             const std::vector<float>& anchos,
                                             const std::vector<std::string>& estilos) {
  fuente("Helvetica", 10);
  comprobarSaltoPagina();
  PDF& pdf = damePDF();
  const float alto = dameAlturaLinea();
  const float abajo = dameY() - 0.2f * u;
  pdf.rect(m, abajo, kAnchoFila, alto);
  pdf.stroke();
  float x = m;
  for (std::size_t i = 0; i < textos.size() && i < anchos.size(); ++i) {
    const float ancho = anchos[i] * kAnchoFila;
    pdf.moveto(x + ancho, abajo);
    pdf.lineto(x + ancho, abajo + alto);
    pdf.stroke();
    const bool negra = i < estilos.size() && estilos[i] == "Black";
    fuente(negra ? "Helvetica-Bold" : "Helvetica", 12);
    escribirTextoCelda(textos[i], x, x + ancho, dameY(), negra ? Alineacion::Centrado : Alineacion::Izquierda);
    x += ancho;
  }
  ponY(dameY() - alto);
  ponYSeccion(dameY());
  fuente("Helvetica", 10);
}

bool DocumentoPromedio::escribir(const Proyectos& p, const std::string& ruta) {
  if (!abrirRuta(ruta)) return false;
  ponDatosCabecera("", "", "");
  nuevaPagina();
  ponYSeccion(dameY());
  escribirTituloPromedio();
  escribirFilaPromedio({"Proyecto", "Multiplicador"}, {0.75f, 0.25f}, {"Black", "Black"});
  for (int i = 0; i < p.dameNumeroProyectos(); ++i)
    escribirFilaPromedio({p.dameNombre(i), std::to_string(p.dameMultiplicador(i))}, {0.75f, 0.25f}, {"", ""});
  escribirCumplimiento(p.cumple());
  const auto decimal = [](float v) { return Formato::decimales(v, 1); };
  escribirFilaPromedio({"", "Calefacción", "Refrigeración"}, {0.6f, 0.2f, 0.2f}, {"", "Black", "Black"});
  escribirFilaPromedio({"% de la demanda de Referencia", decimal(p.damePorcentajeCalefaccion()),
                        decimal(p.damePorcentajeRefrigeracion())},
                       {0.6f, 0.2f, 0.2f}, {"Black", "", ""});
  escribirFilaPromedio({"Proporción relativa calefacción refrigeración", decimal(p.dameProporcionCalefaccion()),
                        decimal(p.dameProporcionRefrigeracion())},
                       {0.6f, 0.2f, 0.2f}, {"Black", "", ""});
  finPagina();
  return cerrar();
}

bool escribirInformePromedio(const Proyectos& proyectos, const std::string& ruta) {
  DocumentoPromedio documento;
  if (!documento.escribir(proyectos, ruta)) return false;
  plataforma::procesos().abrirDocumento(ruta);
  return true;
}
