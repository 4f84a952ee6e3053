// Table commands run at a point of the view (or, with null for both
// coordinates, at the caret): each finds the cell there and changes its table
// in place as one undoable step.

function tableCellAt(x, y) {
    var element = targetElement(x, y);
    var cell = element ? element.closest('td, th') : null;
    if (!cell || !editorElement().contains(cell))
        return null;
    var row = cell.parentElement;
    return {
        cell: cell,
        row: row,
        table: cell.closest('table'),
        column: Array.prototype.indexOf.call(row.children, cell),
        isHeader: row.parentElement.tagName === 'THEAD'
    };
}

// An empty row as long as `model`, each cell aligned as the model's cell
// of its column: the alignment belongs to the column.
function newRow(cellTag, model) {
    var row = document.createElement('tr');
    Array.prototype.forEach.call(model.cells, function (modelCell) {
        var cell = document.createElement(cellTag);
        cell.innerHTML = '&nbsp;';
        if (modelCell.hasAttribute('align'))
            cell.setAttribute('align', modelCell.getAttribute('align'));
        row.appendChild(cell);
    });
    return row;
}

function headerRowsOf(table) {
    return table.tHead ? Array.prototype.slice.call(table.tHead.rows) : [];
}

function bodyRowsOf(table) {
    var rows = [];
    Array.prototype.forEach.call(table.tBodies, function (body) {
        rows = rows.concat(Array.prototype.slice.call(body.rows));
    });
    return rows;
}

function allRowsOf(table) {
    return headerRowsOf(table).concat(bodyRowsOf(table));
}

function firstBodyOf(table) {
    if (table.tBodies.length === 0)
        table.appendChild(document.createElement('tbody'));
    return table.tBodies[0];
}

function swapCellContents(first, second) {
    var count = Math.max(first.cells.length, second.cells.length);
    for (var i = 0; i < count; ++i) {
        var a = first.cells[i], b = second.cells[i];
        var kept = a ? a.innerHTML : '';
        if (a)
            a.innerHTML = b ? b.innerHTML : '';
        if (b)
            b.innerHTML = kept;
    }
}

function insertTable(rows, cols) {
    var range = firstRangeInEditor();
    if (!range)
        return;
    var table = document.createElement('table');
    var head = table.createTHead();
    var headerRow = head.insertRow();
    for (var c = 0; c < cols; ++c)
        headerRow.appendChild(document.createElement('th'));
    var body = document.createElement('tbody');
    for (var r = 1; r < rows; ++r) {
        var row = body.insertRow();
        for (var k = 0; k < cols; ++k)
            row.appendChild(document.createElement('td'));
    }
    table.appendChild(body);
    editStep(function () {
        range.deleteContents();
        placeBlockAt(range, table);
    });
}

function insertTableRow(x, y, type) {
    var at = tableCellAt(x, y);
    if (!at)
        return;
    editStepKeepingSelection(function () {
        if (!at.isHeader) {
            at.row.parentNode.insertBefore(newRow('td', at.row), type === 'above' ? at.row : at.row.nextSibling);
            return;
        }
        var body = firstBodyOf(at.table);
        if (type !== 'above') {
            body.insertBefore(newRow('td', at.row), body.firstChild);
            return;
        }
        var demoted = document.createElement('tr');
        Array.prototype.forEach.call(at.row.cells, function (cell) {
            var data = document.createElement('td');
            data.innerHTML = cell.innerHTML;
            if (cell.hasAttribute('align'))
                data.setAttribute('align', cell.getAttribute('align'));
            demoted.appendChild(data);
        });
        at.row.parentNode.replaceChild(newRow('th', at.row), at.row);
        body.insertBefore(demoted, body.firstChild);
    });
}

function insertTableColumn(x, y, type) {
    var at = tableCellAt(x, y);
    if (!at)
        return;
    var index = type === 'left' ? at.column : at.column + 1;
    editStepKeepingSelection(function () {
        allRowsOf(at.table).forEach(function (row) {
            var cell = document.createElement(row.parentElement.tagName === 'THEAD' ? 'th' : 'td');
            cell.innerHTML = '&nbsp;';
            row.insertBefore(cell, row.cells[index] || null);
        });
    });
}

function deleteRow(x, y) {
    var at = tableCellAt(x, y);
    if (!at)
        return;
    editStepKeepingSelection(function () {
        var body = at.table.tBodies[0];
        var promoted = at.isHeader && body && body.rows.length > 0 ? body.rows[0] : null;
        if (!promoted) {
            at.row.remove();
            return;
        }
        Array.prototype.forEach.call(at.row.cells, function (cell, i) {
            cell.innerHTML = promoted.cells[i] ? promoted.cells[i].innerHTML : '';
        });
        promoted.remove();
    });
}

function deleteColumn(x, y) {
    var at = tableCellAt(x, y);
    if (!at)
        return;
    editStepKeepingSelection(function () {
        allRowsOf(at.table).forEach(function (row) {
            if (row.cells[at.column])
                row.cells[at.column].remove();
        });
    });
}

function deleteTable(x, y) {
    var at = tableCellAt(x, y);
    if (!at)
        return;
    editStepKeepingSelection(function () {
        at.table.remove();
    });
}

function alignColumn(x, y, type) {
    var at = tableCellAt(x, y);
    if (!at)
        return;
    editStepKeepingSelection(function () {
        allRowsOf(at.table).forEach(function (row) {
            if (row.cells[at.column])
                row.cells[at.column].setAttribute('align', type);
        });
    });
}

// The header row moves by exchanging contents with the first body row; a
// move past either end changes nothing and is no edit.
function shiftRow(x, y, type) {
    var at = tableCellAt(x, y);
    if (!at)
        return;
    var firstBodyRow = at.table.tBodies[0] ? at.table.tBodies[0].rows[0] : null;
    var headerRow = headerRowsOf(at.table)[0];
    var change = null;
    if (at.isHeader) {
        if (type === 'down' && firstBodyRow)
            change = function () { swapCellContents(at.row, firstBodyRow); };
    } else if (type === 'up') {
        var previous = at.row.previousElementSibling;
        if (previous)
            change = function () { at.row.parentNode.insertBefore(at.row, previous); };
        else if (headerRow && at.row === firstBodyRow)
            change = function () { swapCellContents(headerRow, at.row); };
    } else {
        var next = at.row.nextElementSibling;
        if (next)
            change = function () { at.row.parentNode.insertBefore(next, at.row); };
    }
    if (change)
        editStepKeepingSelection(change);
}

function shiftColumn(x, y, type) {
    var at = tableCellAt(x, y);
    if (!at)
        return;
    var target = type === 'left' ? at.column - 1 : at.column + 1;
    if (target < 0 || target >= at.row.cells.length)
        return;
    editStepKeepingSelection(function () {
        allRowsOf(at.table).forEach(function (row) {
            var moving = row.cells[at.column], other = row.cells[target];
            if (!moving || !other)
                return;
            if (type === 'left')
                row.insertBefore(moving, other);
            else
                row.insertBefore(other, moving);
        });
    });
}

// The web engine takes Ctrl+Left and Ctrl+Right for moving by words before
// the window's shortcuts see them; in a table cell they are the window's
// Insert Column commands, elsewhere they keep moving by words.
function insertColumnOnKey(event) {
    if (!event.ctrlKey || event.shiftKey || event.altKey || event.metaKey)
        return;
    var side = event.key === 'ArrowLeft' ? 'left' : event.key === 'ArrowRight' ? 'right' : '';
    if (!side || codeBlockWrapperOf(event.target) || !tableCellAt(null, null))
        return;
    event.preventDefault();
    insertTableColumn(null, null, side);
}

// The table as conversion sees it: formulas as their TeX, the document's
// own attributes restored.
function getTableHtml(x, y) {
    var at = tableCellAt(x, y);
    if (!at)
        return undefined;
    var holder = document.createElement('div');
    holder.appendChild(serializableCopy(at.table));
    restoreActiveAttributes(holder);
    return holder.innerHTML;
}
