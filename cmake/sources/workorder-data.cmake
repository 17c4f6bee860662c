# Work-order data records and their mappers.
list(APPEND QORSDK_SOURCES
  src/data/model/workorder/TradeData.cpp
)
