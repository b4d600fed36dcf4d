#pragma once
// A band of the report and the elements it owns, in drawing order.
#include "platform/report/Element.h"

#include <functional>
#include <memory>
#include <vector>

namespace report {

class Band {
public:
    enum class Type { Header, Detail, Footer, Summary };

    Band(Type type, const QString &name, double heightMm);
    Band(const Band &) = delete;
    Band &operator=(const Band &) = delete;

    Type type() const { return m_type; }
    const QString &name() const { return m_name; }

    double height() const { return m_height; }
    void setHeight(double mm) { m_height = mm; }
    double heightInches() const { return mmToInches(m_height); }
    // A band that may grow takes the height its lowest visible element needs.
    bool canGrow() const { return m_canGrow; }
    void setCanGrow(bool on) { m_canGrow = on; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool on) { m_visible = on; }

    // Adds an element at the end of the drawing order; the band owns it.
    template <typename T>
    T &add(const QString &name, double left, double top, double width, double height)
    {
        auto element = std::make_unique<T>(name);
        element->setGeometry(left, top, width, height);
        element->m_band = this;
        T &ref = *element;
        m_elements.push_back(std::move(element));
        return ref;
    }

    const std::vector<std::unique_ptr<Element>> &elements() const { return m_elements; }
    Element *findElement(const QString &name) const;

    // Raised before the band prints; for the detail band the pipeline stands
    // on the row about to print.
    std::function<void(Band &)> beforePrint;

private:
    Type m_type;
    QString m_name;
    double m_height;
    bool m_canGrow = false;
    bool m_visible = true;
    std::vector<std::unique_ptr<Element>> m_elements;
};

}  // namespace report
