// Numbers are read only in the shapes the report writes them.
#include "reader/parse/report_numbers.h"

#include <gtest/gtest.h>

namespace orvandel::reader {
namespace {

    // One text, the form it is read in, and the number it must give. An empty `value` means the
    // text must be refused in that form, though another form may take such a text: "8000" fails as
    // Grouped0, while "1234" passes as Integer.
    struct Case {
        const char* text;
        NumberForm form;
        std::optional<double> value;
    };

    TEST(ReportNumbers, ReadsTheReportsShapesAndNothingElse)
    {
        // The digit in a Grouped name is the count of decimals required: Grouped1 takes "0.4" but
        // neither "0.40" nor "4". Groups of three need their commas, so "8,000" passes and "8000"
        // does not. General takes "1E-05" but neither "1e+07", with its small e, nor "1E7". Near
        // the ends of double's range, 4.94065645841247E-324 still reads as the smallest value
        // above zero, while 1.79769313486232E+308 is refused: it lies just above the largest
        // double, about 1.7976931348623157E+308.
        const Case cases[] = {
            { "0", NumberForm::Integer, 0 },
            { "17", NumberForm::Integer, 17 },
            { "-3", NumberForm::Integer, -3 },
            { "017", NumberForm::Integer, std::nullopt },
            { "1,000", NumberForm::Integer, std::nullopt },
            { "", NumberForm::Integer, std::nullopt },
            { " 5", NumberForm::Integer, std::nullopt },
            { "1234567890123456789", NumberForm::Integer, std::nullopt },
            { "123,456,789,012,345.67", NumberForm::Grouped2, 123456789012345.67 },
            { "8,000", NumberForm::Grouped0, 8000 },
            { "209,715", NumberForm::Grouped0, 209715 },
            { "1,234,567", NumberForm::Grouped0, 1234567 },
            { "8000", NumberForm::Grouped0, std::nullopt },
            { "8,00", NumberForm::Grouped0, std::nullopt },
            { "0,800", NumberForm::Grouped0, std::nullopt },
            { "1,2345", NumberForm::Grouped0, std::nullopt },
            { "0.4", NumberForm::Grouped1, 0.4 },
            { "209,715.8", NumberForm::Grouped1, 209715.8 },
            { ".4", NumberForm::Grouped1, std::nullopt },
            { "0.40", NumberForm::Grouped1, std::nullopt },
            { "4", NumberForm::Grouped1, std::nullopt },
            { "365.25", NumberForm::Grouped2, 365.25 },
            { "666,559.75", NumberForm::Grouped2, 666559.75 },
            { "1.00", NumberForm::Grouped2, 1.0 },
            { "1.0", NumberForm::Grouped2, std::nullopt },
            { "12.4", NumberForm::Grouped1, 12.4 },
            { "999.9", NumberForm::Grouped1, 999.9 },
            { "1234.5", NumberForm::Grouped1, std::nullopt },
            { "12,4", NumberForm::Grouped1, std::nullopt },
            { "01.5", NumberForm::Grouped1, std::nullopt },
            { "0.05", NumberForm::Grouped2, 0.05 },
            { "5.5.", NumberForm::Grouped2, std::nullopt },
            { "999", NumberForm::Grouped0, 999 },
            { "1000", NumberForm::Grouped0, std::nullopt },
            { "-5", NumberForm::Grouped0, -5 },
            { "5.", NumberForm::Grouped0, std::nullopt },
            { "08", NumberForm::Integer, std::nullopt },
            { "1x", NumberForm::Integer, std::nullopt },
            { "1234", NumberForm::Integer, 1234 },
            { "0.8", NumberForm::General, 0.8 },
            { "70", NumberForm::General, 70 },
            { "1.234568E+07", NumberForm::General, 12345680 },
            { "1E-05", NumberForm::General, 0.00001 },
            { "0.80", NumberForm::General, std::nullopt },
            { "1e+07", NumberForm::General, std::nullopt },
            { "1E7", NumberForm::General, std::nullopt },
            { "1E+999", NumberForm::General, std::nullopt },
            { "1E-999", NumberForm::General, std::nullopt },
            { "-1.234568E+07", NumberForm::General, -12345680 },
            { "3.402823E+38", NumberForm::General, 3.402823E+38 },
            { "4.94065645841247E-324", NumberForm::General, 4.94065645841247E-324 },
            { "1.79769313486232E+308", NumberForm::General, std::nullopt },
            { "10.4166666666667", NumberForm::General, 10.4166666666667 },
            { "0.1234567890123456", NumberForm::General, 0.1234567890123456 },
            { "1.", NumberForm::General, std::nullopt },
            { "0x10", NumberForm::General, std::nullopt },
            { "inf", NumberForm::General, std::nullopt },
        };
        // The comparison is exact, with no tolerance: the parser must return the same double as
        // the literal in the table. Two empty optionals are equal, and an empty one differs from
        // any number, so a refusal cannot pass for 0. The quotes in the message make a blank such
        // as the one in " 5" visible.
        for (const Case& c : cases)
            EXPECT_EQ(parseNumber(c.text, c.form), c.value) << '"' << c.text << '"';
    }

} // namespace
} // namespace orvandel::reader
