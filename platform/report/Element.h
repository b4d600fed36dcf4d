#pragma once
// The printable elements of a band. Geometry is kept in millimetres from the
// band's top-left corner; the inch accessors serve code that lays out
// columns at run time. A band draws its elements in their order.
#include "platform/report/DisplayList.h"
#include "platform/report/Units.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

namespace report {

class Band;

class Element {
public:
    enum class Kind { Label, DBText, DBCalc, Shape, Line, Image, SystemVariable };

    Element(Kind kind, const QString &name) : m_kind(kind), m_name(name) {}
    virtual ~Element() = default;
    Element(const Element &) = delete;
    Element &operator=(const Element &) = delete;

    Kind kind() const { return m_kind; }
    const QString &name() const { return m_name; }
    Band *band() const { return m_band; }

    double left() const { return m_geometry.left(); }
    double top() const { return m_geometry.top(); }
    double width() const { return m_geometry.width(); }
    double height() const { return m_geometry.height(); }
    QRectF geometry() const { return m_geometry; }
    void setLeft(double mm) { m_geometry.moveLeft(mm); }
    void setTop(double mm) { m_geometry.moveTop(mm); }
    void setWidth(double mm) { m_geometry.setWidth(mm); }
    void setHeight(double mm) { m_geometry.setHeight(mm); }
    void setGeometry(double left, double top, double width, double height)
    {
        m_geometry = QRectF(left, top, width, height);
    }

    double leftInches() const { return mmToInches(left()); }
    double topInches() const { return mmToInches(top()); }
    double widthInches() const { return mmToInches(width()); }
    double heightInches() const { return mmToInches(height()); }
    void setLeftInches(double in) { setLeft(inchesToMm(in)); }
    void setTopInches(double in) { setTop(inchesToMm(in)); }
    void setWidthInches(double in) { setWidth(inchesToMm(in)); }
    void setHeightInches(double in) { setHeight(inchesToMm(in)); }

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    // A free integer for the report's own bookkeeping.
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

private:
    friend class Band;
    Kind m_kind;
    QString m_name;
    Band *m_band = nullptr;
    QRectF m_geometry;
    bool m_visible = true;
    int m_tag = 0;
};

// Common to every element that prints one line of text.
class TextElement : public Element {
public:
    using Element::Element;

    const FontStyle &font() const { return m_font; }
    void setFont(const FontStyle &font) { m_font = font; }
    void setFont(const QString &family, double pointSize, bool bold = false)
    {
        m_font = FontStyle{family, pointSize, bold, false};
    }
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &c) { m_textColor = c; }

    TextAlign alignment() const { return m_align; }
    void setAlignment(TextAlign a) { m_align = a; }

    // Without auto size the width is fixed; with it, the frame takes the
    // text's width, anchored at the side the alignment names.
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on) { m_autoSize = on; }

    bool isTransparent() const { return m_transparent; }
    void setTransparent(bool on) { m_transparent = on; }
    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor &c) { m_background = c; }

private:
    FontStyle m_font;
    QColor m_textColor = Qt::black;
    QColor m_background = Qt::white;
    TextAlign m_align = TextAlign::Left;
    bool m_autoSize = false;
    bool m_transparent = true;
};

class Label : public TextElement {
public:
    explicit Label(const QString &name) : TextElement(Kind::Label, name) {}
    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption) { m_caption = caption; }

private:
    QString m_caption;
};

// Data text and data sum share the field, the display format and blanking.
class FieldTextElement : public TextElement {
public:
    using TextElement::TextElement;
    const QString &fieldName() const { return m_field; }
    void setFieldName(const QString &field) { m_field = field; }
    const QString &displayFormat() const { return m_format; }
    void setDisplayFormat(const QString &format) { m_format = format; }
    bool blankWhenZero() const { return m_blankWhenZero; }
    void setBlankWhenZero(bool on) { m_blankWhenZero = on; }

private:
    QString m_field;
    QString m_format;
    bool m_blankWhenZero = false;
};

class DBText : public FieldTextElement {
public:
    explicit DBText(const QString &name) : FieldTextElement(Kind::DBText, name) {}
};

// The sum of its field over the detail rows printed so far.
class DBCalc : public FieldTextElement {
public:
    explicit DBCalc(const QString &name) : FieldTextElement(Kind::DBCalc, name) {}
};

class SystemVariable : public TextElement {
public:
    enum class Variable {
        PrintDateTime,  // date and time the output started
        PrintDate,
        PageNo,         // "1"
        PageNoDesc,     // "Página 1"
        PageSetDesc     // "Página 1 de 3"
    };
    explicit SystemVariable(const QString &name) : TextElement(Kind::SystemVariable, name) {}
    Variable variable() const { return m_variable; }
    void setVariable(Variable v) { m_variable = v; }
    // Display format of the date variables; empty for the locale's own.
    const QString &displayFormat() const { return m_format; }
    void setDisplayFormat(const QString &format) { m_format = format; }

private:
    Variable m_variable = Variable::PrintDateTime;
    QString m_format;
};

// A rectangle: black outline and white fill unless told otherwise.
class Shape : public Element {
public:
    explicit Shape(const QString &name) : Element(Kind::Shape, name) {}
    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor &c) { m_fill = c; }
    bool hasFill() const { return m_hasFill; }
    void setHasFill(bool on) { m_hasFill = on; }
    bool hasOutline() const { return m_outline; }
    void setOutline(bool on) { m_outline = on; }
    QColor outlineColor() const { return m_outlineColor; }
    void setOutlineColor(const QColor &c) { m_outlineColor = c; }

private:
    QColor m_fill = Qt::white;
    QColor m_outlineColor = Qt::black;
    bool m_hasFill = true;
    bool m_outline = true;
};

// A vertical line runs at the element's left over the full band height; a
// horizontal one at its top over its width.
class Line : public Element {
public:
    enum class Orientation { Vertical, Horizontal };
    explicit Line(const QString &name) : Element(Kind::Line, name) {}
    Orientation orientation() const { return m_orientation; }
    void setOrientation(Orientation o) { m_orientation = o; }
    double penWidthPt() const { return m_penWidth; }
    void setPenWidthPt(double pt) { m_penWidth = pt; }
    QColor color() const { return m_color; }
    void setColor(const QColor &c) { m_color = c; }

private:
    Orientation m_orientation = Orientation::Vertical;
    double m_penWidth = 0.75;
    QColor m_color = Qt::black;
};

// A picture stretched into the frame with its aspect ratio kept, centred.
class Image : public Element {
public:
    explicit Image(const QString &name) : Element(Kind::Image, name) {}
    const QImage &picture() const { return m_picture; }
    // The element keeps its own copy.
    void setPicture(const QImage &picture) { m_picture = picture.copy(); }
    void clearPicture() { m_picture = QImage(); }

private:
    QImage m_picture;
};

}  // namespace report
