#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kDrytronFriend = 14959144, kSpell = 15758127, kSearchSpell = 16471775,
                   kSynchro = 27693363, kBreaker = 28715905, kSearcher = 29537493,
                   kDipper = CARD_URSARCTIC_BIG_DIPPER;

const Plain kUrsarctic = {.setcodes = {SET_URSARCTIC}, .level = 7};
const Plain kHigh = {.level = 7};

// From the hand in either Main Phase, for a Level 7 from the hand; afterwards no monster without a
// Level may be Special Summoned. Then it searches another name, once per turn.
TEST(Ursarctic, TheSearcherSummonsItselfForAHighTributeAndSearches) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  Card tribute = board.Place(me, LOCATION_HAND, kHigh);
  board.Place(me, LOCATION_HAND, {.level = 6});
  Card searched = board.Place(me, LOCATION_DECK, kUrsarctic);
  board.Place(me, LOCATION_DECK, kSearcher);
  board.Activate(searcher)
      .Trigger(searcher)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Offering({searched})
      .Choose({searched})
      .Resolve();
  EXPECT_TRUE(searcher.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(tribute.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(searched.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(
      me, board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_LINK, .level = 2})));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
  Card second = board.Place(me, LOCATION_HAND, kSearcher);
  board.Place(me, LOCATION_HAND, kHigh);
  EXPECT_FALSE(board.CanActivate(second));
  board.Place(me, LOCATION_DECK, kUrsarctic);
  board.SummonByEffect(second).NeverOffering(second).Resolve();

  // The search waits for the end of the effect that summoned the card.
  Board later;
  Card summoned = later.Place(me, LOCATION_HAND, kSearcher);
  Card found = later.Place(me, LOCATION_DECK, kUrsarctic);
  Card after = later.Place(me, LOCATION_HAND);
  later.SummonAmidEffect(summoned, after).Trigger(summoned).Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
}

// The lock comes even when the card has left the hand before it could be summoned.
TEST(Ursarctic, TheHandSummonLocksEvenWhenTheCardIsGone) {
  Board board({.turn_player = opponent});
  Card breaker = board.Place(me, LOCATION_HAND, kBreaker);
  board.Place(me, LOCATION_HAND, kHigh);
  board.Activate(breaker).Meanwhile([&] { Duel::SendtoGrave(breaker, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(breaker.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(
      me, board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_LINK, .level = 2})));
}

// It destroys a Spell or Trap of the opponent's only beside another Ursarctic monster, and declares
// the destruction of its target.
TEST(Ursarctic, TheBreakerDestroysASpellOrTrapBesideAnotherUrsarctic) {
  Board board;
  Card breaker = board.Place(me, LOCATION_HAND, kBreaker);
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Place(opponent, LOCATION_MZONE);
  board.SummonByEffect(breaker).NeverOffering(breaker).Resolve();

  Board beside;
  Card other = beside.Place(me, LOCATION_HAND, kBreaker);
  beside.Place(me, LOCATION_MZONE, kUrsarctic);
  Card trap = beside.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  beside.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP});
  Card after = beside.Place(me, LOCATION_HAND);
  beside.SummonAmidEffect(other, after)
      .Trigger(other)
      .Choose({trap})
      .Inspect([&] { ExpectDeclared(0, CATEGORY_DESTROY, trap, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(theirs.IsOnField());
  Card again = beside.Place(me, LOCATION_HAND, kBreaker);
  beside.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  beside.SummonByEffect(again).NeverOffering(again).Resolve();
}

// Only by a card effect, beside an Ursarctic or Drytron of another name; then it may search an
// Ursarctic or Drytron Spell or Trap.
TEST(Ursarctic, TheDrytronFriendSummonsItselfBesideEitherFamily) {
  for (auto [setcode, offered] :
       {std::pair(SET_DRYTRON, true), {SET_URSARCTIC, true}, {SET_GOUKI, false}}) {
    Board board;
    Card friend_ = board.Place(me, LOCATION_HAND, kDrytronFriend);
    board.Place(me, LOCATION_MZONE, {.setcodes = {setcode}});
    EXPECT_EQ(board.CanActivate(friend_), offered);
    EXPECT_FALSE(board.CanSummon(friend_));
  }
  Board board;
  Card friend_ = board.Place(me, LOCATION_HAND, kDrytronFriend);
  board.Place(me, LOCATION_MZONE, kDrytronFriend);
  EXPECT_FALSE(board.CanActivate(friend_));
  board.Place(me, LOCATION_MZONE, kUrsarctic);
  Card spell = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_DRYTRON}});
  board.Place(me, LOCATION_DECK, {.setcodes = {SET_URSARCTIC}});
  board.Activate(friend_).Yes().Resolve();
  EXPECT_TRUE(friend_.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(spell, opponent));
  Card second = board.Place(me, LOCATION_HAND, kDrytronFriend);
  EXPECT_FALSE(board.CanActivate(second));
}

// Its Synchro monster destroyed in face-up position by an attacking monster of the opponent's: the
// opponent keeps 7 of their cards and shuffles the rest away; with 7 it is not offered.
TEST(Ursarctic, TheSpellCutsTheOpponentDownToSeven) {
  for (int theirs : {7, 10}) {
    Board board({.turn_player = opponent, .deck = 0});
    Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
    Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    Group cards = board.Fill(opponent, LOCATION_HAND, theirs - 1);
    if (theirs == 7) {
      board.Attack(attacker, synchro).NeverOffering(spell).Resolve();
      continue;
    }
    board.Attack(attacker, synchro)
        .Trigger(spell)
        .By(opponent)
        .Choose({cards[0], cards[1], attacker})
        .Resolve();
    EXPECT_TRUE(synchro.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_ONFIELD | LOCATION_GRAVE | LOCATION_HAND),
              7);
    EXPECT_TRUE(attacker.IsLocation(LOCATION_DECK));
  }
}

TEST(Ursarctic, TheSpellMovesNothingOnceTheOpponentIsDownToSeven) {
  Board board({.turn_player = opponent, .deck = 0});
  Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Group cards = board.Fill(opponent, LOCATION_HAND, 7);
  board.Attack(attacker, synchro)
      .Trigger(spell)
      .Meanwhile([&] { Duel::SendtoDeck(cards[0], SEQ_DECKSHUFFLE, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_ONFIELD | LOCATION_GRAVE | LOCATION_HAND),
            7);
  EXPECT_TRUE(attacker.IsOnField());
}

// What counts is the position that the Synchro had in the battle: a Set one that the attack flips
// face-up is destroyed face-up, yet was face-down there.
TEST(Ursarctic, TheSpellAnswersOnlyASynchroThatWasFaceupInTheBattle) {
  for (Position position : {POS_FACEUP_DEFENSE, POS_FACEDOWN_DEFENSE}) {
    SCOPED_TRACE(position);
    Board board({.turn_player = opponent, .deck = 0});
    Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
    Card synchro = board.Place(me, LOCATION_MZONE, kSynchro, {.position = position});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    Group cards = board.Fill(opponent, LOCATION_HAND, 7);
    if (position == POS_FACEDOWN_DEFENSE) {
      board.Attack(attacker, synchro).NeverOffering(spell).Resolve();
      EXPECT_TRUE(synchro.IsLocation(LOCATION_GRAVE) && synchro.IsPreviousPosition(POS_FACEUP));
      continue;
    }
    board.Attack(attacker, synchro).Trigger(spell).By(opponent).Choose(cards[0]).Resolve();
    EXPECT_TRUE(cards[0].IsLocation(LOCATION_DECK));
  }
}

TEST(Ursarctic, TheSpellIgnoresTheSynchroThatAttacked) {
  Board board({.deck = 0});
  Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Fill(opponent, LOCATION_HAND, 9);
  board.Attack(synchro, defender).NeverOffering(spell).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_GRAVE));
}

// The attacker is judged as it was in the battle: one that the opponent's own trigger banishes and
// returns, or hands over to me, before the Spell is offered still counts, and the cut counts the
// opponent's cards as they are then. One destroyed with the Synchro has left the battle.
TEST(Ursarctic, TheSpellJudgesTheAttackerAsItWasInTheBattle) {
  for (const char* board_case : {"stays", "banished and returned", "taken", "destroyed too"}) {
    SCOPED_TRACE(board_case);
    std::string what = board_case;
    Board board({.turn_player = opponent, .deck = 0});
    Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
    Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
    Card attacker = board.Place(opponent, LOCATION_MZONE,
                                {.attack = what == "destroyed too" ? synchro.GetAttack() : 3000});
    Group cards = board.Fill(opponent, LOCATION_HAND, 9);
    if (what == "banished and returned" || what == "taken") {
      ForcedTrigger(attacker, LOCATION_MZONE, EVENT_BATTLE_DESTROYED)
          .SetCost([what](const Call& call) {
            if (call.IsProbe()) return true;
            if (what == "taken") {
              TakeIt(call.Handler());
            } else {
              BanishAndReturnItself(call);
            }
            return true;
          })
          .SetOperation([](const Call&) {})
          .Register();
    }
    if (what == "destroyed too") {
      board.Attack(attacker, synchro).NeverOffering(spell).Resolve();
      EXPECT_TRUE(synchro.IsLocation(LOCATION_GRAVE) && attacker.IsLocation(LOCATION_GRAVE));
      EXPECT_TRUE(cards[0].IsLocation(LOCATION_HAND));
      continue;
    }
    std::vector<Card> chosen = {cards[0], cards[1]};
    if (what != "taken") chosen.push_back(cards[2]);
    Group shuffled(chosen);
    board.Attack(attacker, synchro).Trigger(spell).By(opponent).Choose(shuffled).Resolve();
    EXPECT_TRUE(shuffled.GetFirst().IsLocation(LOCATION_DECK));
    EXPECT_TRUE(attacker.IsOnField());
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_ONFIELD | LOCATION_GRAVE | LOCATION_HAND),
              7);
  }
}

constexpr WhileItWaits kSentToTheHand = {"sent to the hand",
                                         [](Card card) { Duel::SendtoHand(card, REASON_EFFECT); }};

// Two copies answer the same loss: the first to resolve cuts the opponent down to 7, and the other
// then moves nothing. A single copy banished and returned, or sent to the hand, while its link
// waits still cuts: the cut moves the opponent's cards, not the Spell.
TEST(Ursarctic, TwoSpellsAnswerOneLossAndTheSecondFindsSeven) {
  for (const WhileItWaits* moved :
       {static_cast<const WhileItWaits*>(nullptr), &kBanishedAndReturned, &kSentToTheHand}) {
    const bool two = moved == nullptr;
    SCOPED_TRACE(two ? "two copies" : moved->what);
    Board board({.turn_player = opponent, .deck = 0});
    Card first = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
    Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    Group cards = board.Fill(opponent, LOCATION_HAND, 9);
    Play play = board.Attack(attacker, synchro).Trigger(first);
    if (two) {
      Card second = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
      play.Trigger(second).By(opponent).Choose({cards[0], cards[1], cards[2]}).Resolve();
    } else {
      play.Meanwhile([&] { moved->befalls(first); })
          .By(opponent)
          .Choose({cards[0], cards[1], cards[2]})
          .Resolve();
    }
    EXPECT_TRUE(synchro.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(cards[2].IsLocation(LOCATION_DECK));
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_ONFIELD | LOCATION_GRAVE | LOCATION_HAND),
              7);
  }
}

// Levels 8 and 1 call a Level 7; after that neither of its paid effects can be used again this
// turn, though another copy still can.
TEST(Ursarctic, TheSpellSummonsByTheDifferenceOfTwoLevels) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
  Card eight = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_URSARCTIC}, .level = 8});
  Card one = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_URSARCTIC}, .level = 1});
  Card seven = board.Place(me, LOCATION_EXTRA, kSynchro);
  board.Place(me, LOCATION_EXTRA,
              {.type = TYPE_EFFECT | TYPE_SYNCHRO, .setcodes = {SET_URSARCTIC}, .level = 6});
  Card recovered = board.Place(me, LOCATION_GRAVE, kUrsarctic);
  board.Activate(spell, 3).Choose({one}).Choose({eight}).Resolve();
  EXPECT_TRUE(seven.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(eight.IsLocation(LOCATION_GRAVE) && one.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 8000 - 700);
  EXPECT_FALSE(board.CanActivate(spell, 2));
  Card other = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
  board.Activate(other, 2).Choose({recovered}).Resolve();
  EXPECT_TRUE(recovered.IsLocation(LOCATION_HAND));
}

// A pair of equal Levels asks for a Level 0 monster.
TEST(Ursarctic, TheSpellNeedsAMonsterOfTheDifference) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_URSARCTIC}, .level = 7});
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_URSARCTIC}, .level = 7});
  board.Place(me, LOCATION_EXTRA, kSynchro);
  EXPECT_FALSE(board.CanActivate(spell, 3));

  // A monster of another family is no candidate.
  Board other;
  Card second = other.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
  other.Place(me, LOCATION_MZONE, {.setcodes = {SET_URSARCTIC}, .level = 8});
  other.Place(me, LOCATION_MZONE, {.level = 1});
  other.Place(me, LOCATION_EXTRA, kSynchro);
  EXPECT_FALSE(other.CanActivate(second, 3));
}

// Two Ursarctic monsters for a discard; once per turn.
TEST(Ursarctic, TheSearchSpellAddsTwo) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSearchSpell);
  Card discarded = board.Place(me, LOCATION_HAND);
  Group searched = board.Fill(me, LOCATION_DECK, 2, kUrsarctic);
  Card left = board.Place(me, LOCATION_DECK, kUrsarctic);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_URSARCTIC}});
  board.Activate(spell).Choose(searched).Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE));
  for (Card c : searched) EXPECT_TRUE(c.IsLocation(LOCATION_HAND) && board.WasShown(c, opponent));
  board.Fill(me, LOCATION_DECK, 2, kUrsarctic);
  board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSearchSpell)));

  Board one;
  Card lone = one.Place(me, LOCATION_HAND, kSearchSpell);
  one.Place(me, LOCATION_HAND);
  one.Place(me, LOCATION_DECK, kUrsarctic);
  EXPECT_FALSE(one.CanActivate(lone));
}

// From the Graveyard it stands in for the Tribute of an Ursarctic monster's effect, once per turn,
// and not in the turn it was sent there.
TEST(Ursarctic, TheSearchSpellPaysATributeFromTheGraveyard) {
  Board fresh;
  Card sent = fresh.Place(me, LOCATION_GRAVE, kSearchSpell);
  Card first = fresh.Place(me, LOCATION_HAND, kSearcher);
  Card kept = fresh.Place(me, LOCATION_HAND, kBreaker);
  Card spare = fresh.Place(me, LOCATION_GRAVE, kSearchSpell);
  fresh.Activate(first).Yes().Choose({sent}).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(kept.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  // The second copy is not offered the same turn: the next Tribute is paid.
  Card tribute = fresh.Place(me, LOCATION_HAND, kHigh);
  fresh.Activate(kept).Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_MZONE) && tribute.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(spare.IsLocation(LOCATION_GRAVE));

  Board today;
  Card spell_today = today.Place(me, LOCATION_HAND, kSearchSpell);
  today.Place(me, LOCATION_HAND);
  today.Fill(me, LOCATION_DECK, 2, {.setcodes = {SET_URSARCTIC}, .level = 1});
  today.Activate(spell_today).Resolve();
  Card quick = today.Place(me, LOCATION_HAND, kSearcher);
  EXPECT_FALSE(today.CanActivate(quick));
}

TEST(Ursarctic, TheSearchSpellPaysOnlyForAnUrsarcticMonster) {
  Board board;
  board.Place(me, LOCATION_GRAVE, kSearchSpell);
  Card user = board.Place(me, LOCATION_MZONE);
  Ignition(user, LOCATION_MZONE).SetCost(Cost::Replaceable(Cost::Discard())).Register();
  EXPECT_FALSE(board.CanActivate(user));
}

// A Tuner with a non-Tuner one Level apart; not two Levels apart, not two Tuners, not without a
// Level.
TEST(Ursarctic, TheSynchroIsSummonedByALevelDifferenceOfOne) {
  const Plain tuner = {.type = TYPE_EFFECT | TYPE_TUNER, .level = 4};
  for (auto [other, summonable] : {std::pair(Plain{.level = 5}, true),
                                   {Plain{.level = 3}, true},
                                   {Plain{.level = 6}, false},
                                   {Plain{.type = TYPE_EFFECT | TYPE_TUNER, .level = 5}, false},
                                   {Plain{.type = TYPE_EFFECT | TYPE_XYZ, .level = 5}, false}}) {
    Board board;
    Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
    Card a = board.Place(me, LOCATION_MZONE, tuner);
    Card b = board.Place(me, LOCATION_MZONE, other);
    EXPECT_EQ(board.CanSpecialSummon(synchro), summonable) << other.level;
    if (!summonable) continue;
    board.SpecialSummon(synchro).Choose({a, b}).Resolve();
    EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(a.IsLocation(LOCATION_GRAVE) && b.IsLocation(LOCATION_GRAVE));
  }
}

TEST(Ursarctic, TheSynchroActivatesTheFieldSpellFromTheDeck) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
  Card dipper = board.Place(me, LOCATION_DECK, kDipper);
  Activation(dipper).Register();
  board.SummonByEffect(synchro, {.ignore_conditions = true, .ignore_revive_limit = true})
      .Trigger(synchro)
      .Resolve();
  EXPECT_TRUE(dipper.IsLocation(LOCATION_FZONE) && dipper.IsFaceup());
  Card second = board.Place(me, LOCATION_EXTRA, kSynchro);
  Activation(board.Place(me, LOCATION_DECK, kDipper)).Register();
  board.SummonByEffect(second, {.ignore_conditions = true, .ignore_revive_limit = true})
      .NeverOffering(second)
      .Resolve();
}

// It Tributes a Level 7 or higher monster, itself included, and takes an Ursarctic monster from
// the Graveyard to the hand or, by choice, to the field.
TEST(Ursarctic, TheSynchroRecoversForALevelSevenTribute) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  Card low = board.Place(me, LOCATION_MZONE, {.level = 6});
  Card recovered = board.Place(me, LOCATION_GRAVE, kUrsarctic);
  board.Activate(synchro, 1).Choose({recovered}).Option(aux::Stringid(kSynchro, 3)).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(low.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(recovered.IsLocation(LOCATION_MZONE));

  // In its place the Graveyard Spell may pay, once the Graveyard holds something to take.
  Board replaced;
  Card kept = replaced.Place(me, LOCATION_MZONE, kSynchro);
  Card spell = replaced.Place(me, LOCATION_GRAVE, kSearchSpell);
  Card taken = replaced.Place(me, LOCATION_GRAVE, kUrsarctic);
  replaced.Activate(kept, 1).Yes().Option(0).Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(taken.IsLocation(LOCATION_HAND));
}

// The two searched cards are chosen at resolution and declared for no player: here they are the
// opponent's.
TEST(Ursarctic, TheSearchSpellIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(opponent, LOCATION_HAND, kSearchSpell);
  board.Place(opponent, LOCATION_HAND);
  Group searched = board.Fill(opponent, LOCATION_DECK, 2, kUrsarctic);
  board.Activate(spell)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 2, PLAYER_0, LOCATION_DECK); })
      .Choose(searched)
      .Resolve();
}

// What the Drytron friend, the Spell and the Synchro take at resolution is declared for no player:
// here their user is the opponent.
TEST(Ursarctic, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the Drytron friend's search");
    Board board({.turn_player = opponent});
    Card friend_ = board.Place(opponent, LOCATION_HAND, kDrytronFriend);
    board.Place(opponent, LOCATION_MZONE, kUrsarctic);
    board.Place(opponent, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_DRYTRON}});
    board.Activate(friend_)
        .Inspect([] { ExpectPossiblyDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Yes()
        .Resolve();
  }
  {
    SCOPED_TRACE("the Spell's summon and recovery");
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
    Card eight = board.Place(opponent, LOCATION_MZONE, {.setcodes = {SET_URSARCTIC}, .level = 8});
    Card one = board.Place(opponent, LOCATION_MZONE, {.setcodes = {SET_URSARCTIC}, .level = 1});
    board.Place(opponent, LOCATION_EXTRA, kSynchro);
    Card recovered = board.Place(opponent, LOCATION_GRAVE, kUrsarctic);
    board.Activate(spell, 3)
        .Inspect(
            [] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_EXTRA); })
        .Choose({one})
        .Choose({eight})
        .Resolve();
    Card other = board.Place(opponent, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
    board.Activate(other, 2)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_GRAVE); })
        .Choose({recovered})
        .Resolve();
  }
  {
    SCOPED_TRACE("the Synchro's recovery");
    Board board({.turn_player = opponent});
    Card synchro = board.Place(opponent, LOCATION_MZONE, kSynchro);
    Card recovered = board.Place(opponent, LOCATION_GRAVE, kUrsarctic);
    board.Activate(synchro, 1)
        .Inspect([] {
          ExpectDeclaredFrom(0, CATEGORY_LEAVE_GRAVE, 1, PLAYER_0, LOCATION_NONE);
          ExpectPossiblyDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_GRAVE);
          ExpectPossiblyDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_GRAVE);
        })
        .Choose({recovered})
        .Option(aux::Stringid(kSynchro, 3))
        .Resolve();
  }
}

}  // namespace
