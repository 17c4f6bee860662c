# JSON records of the work-order reference lists and sub-lists (validation statuses, locations
# of listed work orders, feedback, trades, weather types, categories, currency code) and of
# the work-order notes.
list(APPEND QORSDK_SOURCES
  src/data/core/remote/models/reference/ValidationStatusRemote.cpp
  src/data/core/remote/models/reference/WorkOrderLocationsRemote.cpp
  src/data/core/remote/models/reference/FeedbacksRemote.cpp
  src/data/core/remote/models/reference/TradeRemote.cpp
  src/data/core/remote/models/reference/WeatherTypeRemote.cpp
  src/data/core/remote/models/reference/CategoryRemote.cpp
  src/data/core/remote/models/reference/CurrencyAlphabeticCodeRemote.cpp
  src/data/core/remote/models/notes/NoteRemote.cpp
  src/data/core/remote/models/notes/NoteRecipientListRemote.cpp
  src/data/core/remote/models/notes/NoteListRemote.cpp
  src/data/core/remote/models/notes/PostNoteRemoteParams.cpp
  src/data/core/remote/models/notes/UpdateNoteRemoteParams.cpp
)
