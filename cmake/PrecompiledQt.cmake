# The Qt headers that most units of the program, its tools and its tests
# include, parsed once into one precompiled header that every Qt target reuses:
# parsing them again took most of each unit's compile time
# (docs/performance.md, "Build and test time"). Qt Test stays out: its headers
# depend on each test's folder (QT_TESTCASE_BUILDDIR), and the program ships
# without it. Every unit still includes what it uses, so the build works
# without it too (-DVARIANTER_PRECOMPILED_QT=OFF).
option(VARIANTER_PRECOMPILED_QT "Reuse one precompiled header of the Qt headers in every Qt target" ON)

if(VARIANTER_PRECOMPILED_QT)
    # The header is compiled with the flags of a library that links Qt Widgets,
    # as every target that reuses it does; a target with other flags would fall
    # back to the headers themselves (-Winvalid-pch says so).
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/precompiled_qt.cpp" CONTENT "")
    add_library(varianter_precompiled_qt OBJECT "${PROJECT_BINARY_DIR}/precompiled_qt.cpp")
    target_link_libraries(varianter_precompiled_qt PRIVATE Qt6::Widgets)
    # Nothing of its own for moc, uic or rcc.
    set_target_properties(varianter_precompiled_qt PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_precompile_headers(varianter_precompiled_qt PRIVATE
        <QAbstractButton> <QAccessible> <QApplication> <QBoxLayout> <QByteArray>
        <QCheckBox> <QClipboard> <QColor> <QComboBox> <QCoreApplication> <QDialog>
        <QDir> <QElapsedTimer> <QEvent> <QFile> <QFileDialog> <QFileInfo> <QFont>
        <QFontMetricsF> <QFormLayout> <QFrame> <QGroupBox> <QGuiApplication> <QHash>
        <QHeaderView> <QIcon> <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QList>
        <QLocale> <QMessageBox> <QObject> <QPainter> <QPalette> <QPointer>
        <QProcess> <QPushButton> <QRadioButton> <QScreen> <QScrollArea>
        <QScrollBar> <QString> <QStringList> <QStyle> <QTableView> <QTemporaryDir>
        <QTextLayout> <QTextStream> <QTimer> <QTreeWidget> <QWidget>)
endif()

# Whether <target> compiles against Qt Widgets: it links Qt6::Widgets, or a
# library that passes Widgets on to what links it.
function(_varianter_compiles_with_widgets target libraries result)
    set(found FALSE)
    foreach(library IN LISTS libraries)
        if(library STREQUAL "Qt6::Widgets")
            set(found TRUE)
        elseif(TARGET "${library}" AND NOT library MATCHES "^Qt6::")
            get_target_property(passed ${library} INTERFACE_LINK_LIBRARIES)
            if(passed)
                _varianter_compiles_with_widgets(${library} "${passed}" found)
            endif()
        endif()
        if(found)
            break()
        endif()
    endforeach()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# varianter_reuse_precompiled_qt(<target>...)
# Each target that compiles against Qt Widgets includes the precompiled header
# first; the others (Qt Core or Gui alone) parse only what they include.
function(varianter_reuse_precompiled_qt)
    if(NOT VARIANTER_PRECOMPILED_QT)
        return()
    endif()
    foreach(target IN LISTS ARGN)
        get_target_property(libraries ${target} LINK_LIBRARIES)
        _varianter_compiles_with_widgets(${target} "${libraries}" widgets)
        if(widgets)
            target_precompile_headers(${target} REUSE_FROM varianter_precompiled_qt)
        endif()
    endforeach()
endfunction()
