#pragma once

namespace wc {

// The records of a block (a stage file's cell, a saved game's panel, the model's cell, the view) name its kind and
// its gold-box key each in their own way.
template <class Record>
auto& KindOf(Record& record) {
  if constexpr (requires { record.cellType; }) {
    return record.cellType;
  } else {
    return record.blockType;
  }
}

template <class Record>
auto& GoldBoxKeyOf(Record& record) {
  if constexpr (requires { record.goldboxkey; }) {
    return record.goldboxkey;
  } else if constexpr (requires { record.goldBoxKey; }) {
    return record.goldBoxKey;
  } else {
    return record.goldboxKey;
  }
}

// Copies what a block carries besides its value and its place: its kind, its attribute layers, a time bomb's count
// and the gold-box key, and the two values that only stage files and the model keep.
template <class From, class To>
void CopyBlockAttributes(const From& from, To& to) {
  KindOf(to) = KindOf(from);
  to.attrType1 = from.attrType1;
  to.attrType2 = from.attrType2;
  to.attrType3 = from.attrType3;
  to.attrValue1 = from.attrValue1;
  if constexpr (requires {
                  from.attrValue2;
                  to.attrValue2;
                }) {
    to.attrValue2 = from.attrValue2;
    to.attrValue3 = from.attrValue3;
  }
  GoldBoxKeyOf(to) = GoldBoxKeyOf(from);
}

}  // namespace wc
