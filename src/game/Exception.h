#pragma once

#include <exception>
#include <string>

// The error classes every layer raises. A handler never catches them: the event
// dispatch shows the message in the standard error box and play goes on.
// Messages are UTF-8, unlike the game's own Windows-1251 text: they are written
// by the program, never taken from a word list.
class Exception : public std::exception
{
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A file could not be opened for reading.
class EFOpenError : public Exception
{
public:
    using Exception::Exception;
};

// An operation the target cannot carry out, such as a text too large for the line store.
class EInvalidOperation : public Exception
{
public:
    using Exception::Exception;
};

// A word list was read but breaks the list format in a way the draw cannot work around.
class EWordListError : public Exception
{
public:
    using Exception::Exception;
};

// The system could not give the program a resource it needs, such as a timer.
class EOutOfResources : public Exception
{
public:
    using Exception::Exception;
};
