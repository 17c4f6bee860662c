# Work-order data records and their mappers.
list(APPEND QORSDK_SOURCES
  src/data/model/workorder/TradeData.cpp
  src/data/model/workorder/WorkOrderData.cpp
  src/data/model/notes/NoteData.cpp
  src/data/mapper/workorder/WorkOrderStatusMapper.cpp
  src/data/mapper/workorder/WorkOrderMapper.cpp
  src/data/mapper/workorder/FeedbackMapper.cpp
  src/data/mapper/notes/NotesMapper.cpp
)
