// Helpers that build calls of a toolbox function from its family's shape.
// The inputs of a call are the variables a1 .. aN of the calling scope, its
// outputs o1 .. oK.

// The text of a call of `name` with `inputs` inputs and `outputs` outputs.
function call = call_text(name, inputs, outputs)
    input_list = "";
    if inputs > 0 then
        input_list = strcat("a" + string(1:inputs), ", ");
    end
    call = name + "(" + input_list + ")";
    if outputs > 0 then
        call = "[" + strcat("o" + string(1:outputs), ", ") + "] = " + call;
    end
endfunction

// The type letters of a family's inputs, one per element.
function letters = input_letters(family)
    letters = [];
    if family.inputs <> "" then
        letters = strsplit(family.inputs)';
    end
endfunction

// A 1-by-1 value that the fetch of that type letter accepts.
function value = valid_input(letter)
    if letter == "S" then
        value = "N2";
    else
        value = 1;
    end
endfunction

// A value that the fetch of that type letter refuses, and the message.
function value = refused_input(letter)
    if letter == "S" then
        value = 1;
    else
        value = "1";
    end
endfunction

function message = type_message(name, position, letter)
    expected = "A real matrix expected.";
    if letter == "i" then
        expected = "A real or integer matrix expected.";
    elseif letter == "S" then
        expected = "A string matrix expected.";
    end
    message = msprintf("%s: Wrong type for input argument #%d: %s", name, position, expected);
endfunction

function message = dimension_message(name, argument)
    message = name + ": argument " + argument + ": dimension of this argument matrix doesn''t equal to previous one.";
endfunction
