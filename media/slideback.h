// The overview strip under the waveform: where the selection, the cursor and a running render
// lie in the whole file, in per mille of the file.
#pragma once

#include <QWidget>

class slideback : public QWidget {
    Q_OBJECT
public:
    explicit slideback(QWidget* parent = nullptr);

    void setMarks(int startPerMille, int widthPerMille, int cursorPerMille);
    void setProgress(int total, int done);

    int selectionStart() const { return m_start; }
    int selectionWidth() const { return m_width; }
    int cursor() const { return m_cursor; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_start = 0;
    int m_width = 0;
    int m_cursor = 0;
    int m_progressTotal = 0;
    int m_progressDone = 0;
};
