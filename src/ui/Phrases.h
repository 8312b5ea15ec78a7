#pragma once
#include <initializer_list>
#include <vector>

class QWidget;

// Controls whose texts a child reads as one phrase: the score line "JE SCORE IS 0 op 0", the
// countdown "Je hebt nog 12 seconden over", a heading with its value. What shows or hides a text
// for a moment, such as a frame opened over it, shows or hides the whole phrase.
//
// Declaring a phrase that shares a control with one declared before joins the two into one.
// Missing controls (null) are left out; a phrase needs two controls.
void declarePhrase(const std::vector<QWidget*>& members);
inline void declarePhrase(std::initializer_list<QWidget*> members) {
    declarePhrase(std::vector<QWidget*>(members));
}

// Every phrase declared among the controls of the screen, each with its controls.
std::vector<std::vector<QWidget*>> phrasesOn(const QWidget* screen);
