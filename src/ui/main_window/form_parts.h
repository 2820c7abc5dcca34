#pragma once
// The main window is built in parts, each placing one group of controls.

class QWidget;

namespace quarvo::ui {

class FormBuilder;

void buildInputRows(FormBuilder& builder);       // headings, row captions, six rows per area
void buildAreaFields(FormBuilder& builder);      // Menu ... date rows, middle captions
void buildCommandButtons(FormBuilder& builder);  // middle column, palette column, COM Select
void buildIndicators(FormBuilder& builder);      // banner, status line, versions, indicators
void orderTabStops(QWidget* form);               // once built: Tab as the eye reads, focus on READ

}  // namespace quarvo::ui
