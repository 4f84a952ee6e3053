// The word-count rule: every maximal run of Latin-1 characters counts as
// one word, every other character (each CJK character, for instance) as one;
// white space only separates, so counts of texts joined by white space add up. U+9F98 serves as the separator marker, so that character in the
// text itself is never counted.

function countWords(text) {
    try {
        return String(text)
            .replace(/[\r\n\s\u3000]+/g, '\u9F98')
            .replace(/[\u0000-\u00FF]/g, 'm')
            .replace(/m+/g, '*')
            .replace(/\u9F98/g, '')
            .length;
    } catch (error) {
        return 0;
    }
}
