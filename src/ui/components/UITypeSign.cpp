/*
 * Packs a marker's fields into bytes and those into hexadecimal text, and reads them back. The
 * format holds no field names or version, so both methods must keep the same fields in the same
 * order.
 */
#include "ui/components/UITypeSign.h"

#include "shared/io/ByteReader.h"
#include "shared/io/ByteWriter.h"
#include "shared/text/StringHelper.h"

namespace velmor {

std::string UITypeSign::Serialize() const {
    ByteWriter writer;
    // Stored as the position in the enum, so Button is 3. A kind inserted before others would
    // change the meaning of text that is already saved.
    writer.WriteByte(static_cast<std::uint8_t>(Type));
    writer.WriteByte(IsAddFunction);
    writer.WriteString(BaseClass);
    writer.WriteString(NameSpace);
    writer.WriteString(ClassName);
    writer.WriteByte(IsPublic);
    writer.WriteByte(IsOverride);
    writer.WriteString(SavePath);
    writer.WriteString(CustomType);
    return StringHelper::BytesToHex(writer.ToBytes());
}

void UITypeSign::Deserialize(std::string_view data) {
    ByteReader reader(StringHelper::HexToBytes(data));
    Type = static_cast<UIType>(reader.ReadByte());
    IsAddFunction = reader.ReadByte() != 0;
    BaseClass = reader.ReadWholeString();
    NameSpace = reader.ReadWholeString();
    ClassName = reader.ReadWholeString();
    IsPublic = reader.ReadByte() != 0;
    IsOverride = reader.ReadByte() != 0;
    SavePath = reader.ReadWholeString();
    CustomType = reader.ReadWholeString();
}

bool MUTC::CheckObjIsSignRootObj(const std::vector<Ref<UITypeSign>>& signs) {
    // An empty list gives false.
    return std::ranges::any_of(signs, [](const Ref<UITypeSign>& sign) { return sign && sign->Type == UIType::UIRoot; });
}

}  // namespace velmor
