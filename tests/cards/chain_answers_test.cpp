/*
 * These tests provoke monsters that answer another card's activation, and check when they may
 * respond and what the response does. A Bait puts an effect on the chain that gains Life Points,
 * so its player's total tells whether it resolved or was negated. Provoke runs the usual exchange,
 * with the answer either responding or never being offered. Tests that need to look at or disturb
 * the board while the answer waits script the Play themselves with Inspect or Meanwhile.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Plain kEffectMonster = {.type = TYPE_EFFECT};
constexpr Plain kFaceupSpell = {.type = TYPE_SPELL | TYPE_CONTINUOUS};
// The gain serves as a marker: a total of 8100 means that the bait resolved, and 8000 that it was
// negated.
constexpr int kGain = 100;

// A card with an effect to answer, which gains its player Life Points when it resolves.
struct Bait {
  Card card;
  Effect effect;

  // A monster bait is face-up and uses a quick effect on the field. A Spell or Trap bait is Set,
  // so using it is the activation of the card itself, a difference that several answers depend on.
  Bait(Board& board, Player player, CardType type, SummonType summoned = SUMMON_TYPE_NONE) {
    if (type == TYPE_MONSTER) {
      card = board.Place(player, LOCATION_MZONE, kEffectMonster, {.summoned = summoned});
      effect = Quick(card, LOCATION_MZONE).SetCountLimit(1);
    } else {
      // A Spell is made a Quick-Play Spell because the opponent's bait has to be usable in your
      // turn.
      Plain plain = {.type = type == TYPE_SPELL ? TYPE_SPELL | TYPE_QUICKPLAY : type};
      card = board.Place(player, LOCATION_SZONE, plain, {.position = POS_FACEDOWN});
      effect = Activation(card);
    }
    effect.SetOperation([](const Call& call) { Duel::Recover(call.tp, kGain, REASON_EFFECT); })
        .Register();
  }

  void Declares(const OperationInfo& destruction) const {
    // The declaration is captured by value, since the target function runs long after Declares has
    // returned. It returns true in every case, so the bait can be activated whatever it declares.
    effect.SetTarget([destruction](const Call& call) {
      // A probe only asks whether the effect could be used, so the declaration is written for a
      // real activation alone.
      if (!call.IsProbe()) Duel::SetOperationInfo(CATEGORY_DESTROY, destruction);
      return true;
    });
  }

  // Activates it, and the answer responds if it should be able to.
  void Provoke(Board& board, Card answer, bool answered) const {
    Play play = board.Activate(card);
    (answered ? play.Respond(answer) : play.NeverOffering(answer)).Resolve();
  }
};

struct Activated {
  Player by;
  CardType type;
  bool answered;
};

TEST(ChainAnswers, OnlyTheOpponentsTrapCardIsNegatedForTheTribute) {
  for (auto [by, type, answered] : {Activated{opponent, TYPE_TRAP, true},
                                    {opponent, TYPE_SPELL, false},
                                    {me, TYPE_TRAP, false}}) {
    Board board;
    Card answer = board.Place(me, LOCATION_MZONE, 13026402);
    EXPECT_TRUE(answer.IsHasEffect(3682106));
    Bait bait(board, by, type);
    bait.Provoke(board, answer, answered);
    // The answer tributes itself as its cost, so the reason on the card shows whether it was used.
    EXPECT_EQ(answer.IsReason(REASON_RELEASE), answered);
    EXPECT_EQ(bait.card.IsReason(REASON_DESTROY), answered);
    EXPECT_EQ(Duel::GetLP(by), answered ? 8000 : 8000 + kGain);
  }
}

TEST(ChainAnswers, TheEffectOfAFaceupTrapIsNoTrapCardActivation) {
  Board board;
  Card negator = board.Place(me, LOCATION_MZONE, 13026402);
  Card returner = board.Place(me, LOCATION_MZONE, 18430390);
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  // The Trap is already face-up, so this is an effect used on the field and not the activation of
  // a Trap Card. Both monsters answer the latter in other tests.
  Quick(trap, LOCATION_SZONE).SetCountLimit(1).Register();
  board.Activate(trap).NeverOffering(negator).NeverOffering(returner).Resolve();
}

TEST(ChainAnswers, APlantAnswersTargetsOnTheFieldOnly) {
  for (Location place : {LOCATION_MZONE, LOCATION_GRAVE}) {
    Board board;
    Card answer = board.Place(me, LOCATION_MZONE, 11819616);
    board.Place(opponent, place);
    Bait bait(board, me, TYPE_SPELL);
    bait.effect.Does(action::BanishTarget(Theirs(place)));
    bait.Provoke(board, answer, place == LOCATION_MZONE);
    EXPECT_EQ(answer.IsReason(REASON_RELEASE), place == LOCATION_MZONE);
    // On the field the banishing is negated and the one card stays, giving 1. In the Graveyard
    // nothing answers, the card is banished, and the count is 0.
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, place), place == LOCATION_MZONE ? 1 : 0);
  }
}

TEST(ChainAnswers, TheDeclaredDestructionMustReachTheGuardedKind) {
  struct Case {
    Passcode code;
    CardType source;
    int monsters, spells, count;
    bool answered;
  };
  // The count is weighed against the named cards. With one monster and one Spell named, a count of
  // 1 could be met by the Spell alone and is not answered, while a count of 2 must include the
  // monster and is. The last three rows guard Spells instead, and only against the effects of
  // monsters.
  for (auto [code, source, monsters, spells, count, answered] : {
           Case{12298909, TYPE_TRAP, 1, 0, 1, true},
           {12298909, TYPE_TRAP, 0, 1, 1, false},
           {12298909, TYPE_TRAP, 1, 1, 1, false},
           {12298909, TYPE_TRAP, 1, 1, 2, true},
           {12298909, TYPE_TRAP, 0, 0, 1, false},
           {1287123, TYPE_MONSTER, 0, 1, 1, true},
           {1287123, TYPE_MONSTER, 1, 0, 1, false},
           {1287123, TYPE_TRAP, 0, 1, 1, false},
       }) {
    Board board;
    Card answer = board.Place(me, LOCATION_MZONE, code);
    Card price = board.Place(me, LOCATION_HAND);
    Group named = board.Fill(me, LOCATION_MZONE, monsters);
    named.Merge(board.Fill(me, LOCATION_SZONE, spells, kFaceupSpell));
    Bait bait(board, opponent, source);
    // The bait only declares a destruction and still does nothing but gain Life Points, so the
    // answer has to go by the declaration.
    bait.Declares({.cards = named, .count = count});
    bait.Provoke(board, answer, answered);
    EXPECT_EQ(price.IsLocation(LOCATION_GRAVE), answered);
    // The cost sends the card from the hand to the Graveyard without counting as a discard.
    EXPECT_FALSE(price.IsReason(REASON_DISCARD));
    EXPECT_EQ(bait.card.IsReason(REASON_DESTROY), answered);
    EXPECT_EQ(Duel::GetLP(opponent), answered ? 8000 : 8000 + kGain);
  }
}

TEST(ChainAnswers, ANegationIsNotAnsweredAsADestructionOfSpells) {
  Board board;
  Card answer = board.Place(me, LOCATION_MZONE, 1287123);
  board.Place(me, LOCATION_HAND);
  Bait bait(board, opponent, TYPE_MONSTER);
  // Apart from this category, the bait is the one answered in the row {1287123, TYPE_MONSTER, 0,
  // 1, 1, true} above.
  bait.effect.SetCategory(CATEGORY_NEGATE);
  bait.Declares(TheCards(board.Place(me, LOCATION_SZONE, kFaceupSpell)));
  bait.Provoke(board, answer, false);
}

TEST(ChainAnswers, ANegatorDoesNotAnswerItself) {
  Board board;
  Card answer = board.Place(me, LOCATION_MZONE, 12298909);
  Group hand = board.Fill(me, LOCATION_HAND, 2);
  Bait bait(board, opponent, TYPE_MONSTER);
  // The bait threatens the answering monster itself, which is a monster on the field and so gives
  // it reason to respond.
  bait.Declares(TheCards(answer));
  board.Activate(bait.card)
      .Respond(answer)
      .Choose(hand[0])
      .Inspect([&] {
        // Link 1 is the bait and link 2 the answer. The answer's condition is then run against its
        // own link and must be false, or the monster could respond to itself.
        Effect own = Duel::GetChainInfo(2).triggering_effect;
        EXPECT_FALSE(
            own.GetCondition()(Call{.e = own, .tp = me, .eg = answer, .ev = 2, .re = own}));
      })
      .Resolve();
}

TEST(ChainAnswers, EffectDamageHealsBothPlayersButBattleDamageHurts) {
  Board board;
  Card dragon = board.Place(me, LOCATION_MZONE, 12298909);
  board
      .Do(me,
          [](const Call&) {
            // Each player gains the 1000 instead of losing it, so both stand at 9000 before the
            // attack.
            for (Player player : BOTH_PLAYERS) Duel::Damage(player, 1000, REASON_EFFECT);
          })
      .Resolve();
  // The opponent has no monsters, so this is a direct attack. Its damage is subtracted from the
  // 9000 in the usual way.
  board.Attack(dragon).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 9000);
  EXPECT_EQ(Duel::GetLP(opponent), 9000 - dragon.GetAttack());
}

TEST(ChainAnswers, ASpecialSummonedMonsterIsNegatedButStays) {
  for (SummonType summoned : {SUMMON_TYPE_SPECIAL, SUMMON_TYPE_NORMAL}) {
    Board board;
    Card answer = board.Place(me, LOCATION_MZONE, 26842483);
    Bait bait(board, opponent, TYPE_MONSTER, summoned);
    bait.Provoke(board, answer, summoned == SUMMON_TYPE_SPECIAL);
    // The monster stays on the field in both rounds, so the negation brings no destruction with
    // it.
    EXPECT_TRUE(bait.card.IsOnField());
    EXPECT_EQ(Duel::GetLP(opponent), summoned == SUMMON_TYPE_SPECIAL ? 8000 : 8000 + kGain);
  }
  Board board;
  Card answer = board.Place(me, LOCATION_MZONE, 26842483);
  Bait(board, opponent, TYPE_MONSTER, SUMMON_TYPE_SPECIAL).Provoke(board, answer, true);
  // This bait is just like the one before it, so it goes unanswered because the negation was used
  // this turn.
  Bait(board, opponent, TYPE_MONSTER, SUMMON_TYPE_SPECIAL).Provoke(board, answer, false);
}

TEST(ChainAnswers, ADestroyedSpellBurnsItsPlayerAndStillResolves) {
  for (bool survives : {false, true}) {
    Board board;
    Card answer = board.Place(me, LOCATION_MZONE, 15175429);
    Bait bait(board, opponent, TYPE_SPELL);
    board.Activate(bait.card)
        .Respond(answer)
        .Meanwhile([&] {
          // The protection arrives after the answer was activated, so the response is made but the
          // destruction fails.
          if (survives) board.Affect(bait.card, EFFECT_INDESTRUCTABLE_EFFECT, 1);
        })
        .Resolve();
    // A destroyed Spell still gives its gain, and the total is 8000 + 100 - 800 = 7300. If the
    // Spell survives there is no damage, and the total is 8100.
    EXPECT_EQ(Duel::GetLP(opponent), 8000 + kGain - (survives ? 0 : 800));
    // The effect is used up for the turn even in the round where it destroyed nothing.
    Bait(board, opponent, TYPE_SPELL).Provoke(board, answer, false);
  }
}

// While the answer waits: the Spell taken back to the hand is no longer the one activated, and
// nothing is destroyed nor burnt (the Spell still resolves); the answering monster taken by the
// Spell's player still destroys the Spell for its own player, and the Spell's player takes the
// damage.
TEST(ChainAnswers, TheSpellBurnerWhileItWaits) {
  for (bool spell_moved : {true, false}) {
    SCOPED_TRACE(spell_moved);
    Board board;
    Card answer = board.Place(me, LOCATION_MZONE, 15175429);
    Bait bait(board, opponent, TYPE_SPELL);
    board.Activate(bait.card)
        .Respond(answer)
        .Meanwhile([&] {
          if (spell_moved) {
            Duel::SendtoHand(bait.card, REASON_EFFECT);
          } else {
            Undergo(answer, Disturbance::kTaken);
          }
        })
        .Resolve();
    EXPECT_EQ(bait.card.IsLocation(LOCATION_HAND), spell_moved);
    EXPECT_EQ(Duel::GetLP(opponent), 8000 + kGain - (spell_moved ? 0 : 800));
    // In the round where the opponent has taken the monster, damage aimed at the opponent of its
    // current controller would land here.
    EXPECT_EQ(Duel::GetLP(me), 8000);
  }
}

TEST(ChainAnswers, EitherPlayersTrapCardLetsItReturn) {
  for (auto [by, type, answered] :
       {Activated{opponent, TYPE_TRAP, true}, {me, TYPE_TRAP, true}, {me, TYPE_SPELL, false}}) {
    Board board;
    Card answer = board.Place(me, LOCATION_MZONE, 18430390);
    // Your own Trap counts here too, unlike with the negating monster in the first test, while a
    // Spell still does not.
    Bait(board, by, type).Provoke(board, answer, answered);
    EXPECT_EQ(answer.IsLocation(LOCATION_HAND), answered);
  }
}

TEST(ChainAnswers, OneMonsterAndOneSpellOrTrapAreDestroyedEachTurn) {
  Board board;
  Card answer = board.Place(me, LOCATION_MZONE, 19025379);
  Card monster = board.Place(opponent, LOCATION_MZONE);
  Card spell = board.Place(opponent, LOCATION_SZONE, kFaceupSpell);
  // The number after the answer picks one of its effects: 0 destroys a monster and 1 a Spell or
  // Trap. This first one responds to a card of your own, the next to one of the opponent's.
  board.Activate(Bait(board, me, TYPE_SPELL).card).Respond(answer, 0).Choose(monster).Resolve();
  board.Activate(Bait(board, opponent, TYPE_TRAP).card).Respond(answer, 1).Choose(spell).Resolve();
  EXPECT_TRUE(monster.IsReason(REASON_DESTROY));
  EXPECT_TRUE(spell.IsReason(REASON_DESTROY));
  EXPECT_TRUE(board.WasHinted(HINT_OPSELECTED, aux::Stringid(19025379, 1)));
  // Both effects have been used by now, so a further Trap gets no answer this turn.
  Bait(board, opponent, TYPE_TRAP).Provoke(board, answer, false);
}

TEST(ChainAnswers, ACardOfItsOwnNameIsNotAnswered) {
  Board board;
  Card answer = board.Place(me, LOCATION_MZONE, 19025379);
  Bait bait(board, opponent, TYPE_MONSTER);
  // The bait takes on the passcode of the answering monster, and sharing its name is what exempts
  // it.
  board.Affect(bait.card, EFFECT_CHANGE_CODE, 19025379);
  bait.Provoke(board, answer, false);
}

}  // namespace

// The negation reads nothing of the answering monster nor of the activated one once it is made:
// whatever befalls either while it waits, the activation is still negated and nothing is destroyed.
TEST(ChainAnswers, TheSpecialSummonedNegaterWhileItWaits) {
  for (bool on_answer : {true, false}) {
    // Three disturbances, each applied once to the answer and once to the bait, make six rounds.
    // The trace names the pair, so a failure can be told apart.
    for (const WhileItWaits& meanwhile : {kBanishedAndReturned, kTaken, kTurnedFaceDownAndUp}) {
      SCOPED_TRACE(std::string(meanwhile.what) + (on_answer ? " (the answer)" : " (the bait)"));
      Board board;
      Card answer = board.Place(me, LOCATION_MZONE, 26842483);
      Bait bait(board, opponent, TYPE_MONSTER, SUMMON_TYPE_SPECIAL);
      board.Activate(bait.card)
          .Respond(answer)
          .Meanwhile([&] { meanwhile.befalls(on_answer ? answer : bait.card); })
          .Resolve();
      // The total has not risen by the bait's 100, so the negation held although one of the two
      // monsters was disturbed before it resolved.
      EXPECT_EQ(Duel::GetLP(opponent), 8000);
      EXPECT_TRUE(bait.card.IsOnField());
      EXPECT_FALSE(bait.card.IsReason(REASON_DESTROY));
    }
  }
}
