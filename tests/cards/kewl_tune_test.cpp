#include "board.h"

namespace {

constexpr Passcode kField = 14442329, kSynchro = 15665977, kCaller = 16387555, kSearcher = 16509007,
                   kRevealer = 17209452, kBoosted = 41069676, kNamed = 89392810;

const Plain kTuner = {.type = TYPE_EFFECT | TYPE_TUNER};
const Plain kKewlMonster = {.type = TYPE_EFFECT, .setcodes = {SET_KEWL_TUNE}, .level = 3};

// A Synchro Monster of no archetype, of that Level, made of 1 Tuner and 1 or more others.
Card PlaceSynchro(Board& board, int level) {
  Card synchro = board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = level});
  Synchro::AddProcedure(synchro);
  return synchro;
}

TEST(KewlTune, TheFieldSpellGivesAnExtraSummonOfATunerOnly) {
  Board board;
  board.Place(me, LOCATION_FZONE, kField);
  Card first = board.Place(me, LOCATION_HAND, Plain{});
  Card tuner = board.Place(me, LOCATION_HAND, kTuner);
  Card plain = board.Place(me, LOCATION_HAND, Plain{});
  board.Summon(first).Resolve();
  EXPECT_FALSE(board.CanSummon(plain));
  board.Summon(tuner).Resolve();
  EXPECT_TRUE(tuner.IsLocation(LOCATION_MZONE));
}

// Only an opponent's face-up Tuner, on the field or in the Graveyard, gives the listed monster its
// 3300 ATK.
TEST(KewlTune, TheFieldSpellBoostsTheListedMonsterAgainstTheOpponentsTuner) {
  struct Case {
    Player owner;
    Location place;
    Position position;
    bool boosted;
  };
  for (auto [owner, place, position, boosted] :
       {Case{opponent, LOCATION_MZONE, POS_FACEUP_ATTACK, true},
        Case{opponent, LOCATION_GRAVE, POS_NONE, true},
        Case{opponent, LOCATION_MZONE, POS_FACEDOWN_DEFENSE, false},
        Case{me, LOCATION_MZONE, POS_FACEUP_ATTACK, false}}) {
    Board board;
    board.Place(me, LOCATION_FZONE, kField);
    Card monster = board.Place(me, LOCATION_MZONE, kBoosted);
    Card other = board.Place(me, LOCATION_MZONE, Plain{});
    board.Place(owner, place, kTuner, {.position = position});
    EXPECT_EQ(monster.GetAttack(), 1500 + (boosted ? 3300 : 0)) << place << " " << position;
    EXPECT_EQ(other.GetAttack(), 1000);
  }
}

// Tributing a Tuner adds a Kewl Tune monster or summons it; then only Tuners may be Special
// Summoned this turn, and a second use is refused.
TEST(KewlTune, TheFieldSpellTradesATunerForAKewlTuneMonster) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
  Card wanted = board.Place(me, LOCATION_DECK, kKewlMonster);
  board.Place(me, LOCATION_DECK, Plain{});
  board.Activate(field)
      .Choose({tuner})
      .Offering({wanted})
      .Option(aux::Stringid(kField, 3))
      .Resolve();
  EXPECT_TRUE(tuner.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kTuner)));
  board.Place(me, LOCATION_MZONE, kTuner);
  board.Place(me, LOCATION_DECK, kKewlMonster);
  EXPECT_FALSE(board.CanActivate(field));
}

// With every Main Monster Zone filled, a card that can only be summoned makes the cost payable,
// for the Tribute frees a zone; the lock follows even when nothing could come.
TEST(KewlTune, TheFieldSpellCountsTheZoneThatTheTributeFrees) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
  board.Fill(me, LOCATION_MZONE, 4);
  Card wanted = board.Place(me, LOCATION_DECK, kKewlMonster);
  board.Affect(wanted, EFFECT_CANNOT_TO_HAND);
  board.Activate(field).Resolve();
  EXPECT_TRUE(tuner.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));

  Board taken;
  Card other = taken.Place(me, LOCATION_FZONE, kField);
  taken.Place(me, LOCATION_MZONE, kTuner);
  Card gone = taken.Place(me, LOCATION_DECK, kKewlMonster);
  taken.Activate(other).Meanwhile([&] { Duel::SendtoGrave(gone, REASON_EFFECT); }).Resolve();
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, taken.Place(me, LOCATION_HAND, Plain{})));
}

// Made of the named monster and Tuners, one of them from the hand beside a Kewl Tune Tuner: with
// two Tuners it bears the marker of several Tuners until the End Phase.
TEST(KewlTune, TheSynchroMarksASummonWithSeveralTuners) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
  Card named = board.Place(me, LOCATION_MZONE, kNamed);
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  Card from_hand = board.Place(me, LOCATION_HAND, kRevealer);
  board.SpecialSummon(synchro).Choose({named, caller, from_hand}).Decline(caller).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(from_hand.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(synchro.IsHasEffect(EFFECT_MULTIPLE_TUNERS));
  board.EndTurn().Resolve();
  EXPECT_FALSE(synchro.IsHasEffect(EFFECT_MULTIPLE_TUNERS));

  Board single;
  Card lone = single.Place(me, LOCATION_EXTRA, kSynchro);
  Card name = single.Place(me, LOCATION_MZONE, kNamed);
  Card tuner = single.Place(me, LOCATION_MZONE, {.type = TYPE_TUNER, .level = 4});
  single.Place(me, LOCATION_MZONE, Plain{});  // no Tuner, so never a material
  single.SpecialSummon(lone).Choose({name, tuner}).Resolve();
  EXPECT_TRUE(lone.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(lone.IsHasEffect(EFFECT_MULTIPLE_TUNERS));
}

// 300 ATK for each Tuner in either Graveyard; the opponent's monsters of 1700 or less original ATK
// gain a Level.
TEST(KewlTune, TheSynchroGrowsWithTunersAndRaisesWeakLevels) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  board.Place(me, LOCATION_GRAVE, kTuner);
  board.Place(opponent, LOCATION_GRAVE, kTuner);
  board.Place(opponent, LOCATION_GRAVE, Plain{});
  EXPECT_EQ(synchro.GetAttack(), 2800 + 600);
  Card weak = board.Place(opponent, LOCATION_MZONE, {.attack = 1700});
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 1701});
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 1000});
  EXPECT_EQ(weak.GetLevel(), 5);
  EXPECT_EQ(strong.GetLevel(), 4);
  EXPECT_EQ(mine.GetLevel(), 4);
}

// In either player's Main Phase it banishes a Tuner from the Graveyard to negate an opponent's
// card until the end of the turn; not in the Battle Phase, nor without a Tuner there.
TEST(KewlTune, TheSynchroNegatesInEitherMainPhase) {
  Board board({.turn_player = opponent});
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  Card target = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Card tuner = board.Place(me, LOCATION_GRAVE, kTuner);
  board.Place(me, LOCATION_GRAVE, Plain{});
  board.Activate(synchro).Choose({target}).Resolve();
  EXPECT_TRUE(tuner.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(target.IsDisabled());
  board.Place(me, LOCATION_GRAVE, kTuner);
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  EXPECT_FALSE(board.CanActivate(synchro));
  board.EndTurn().Resolve();
  EXPECT_FALSE(target.IsDisabled());

  // A target turned face-down before the link resolves keeps its effects.
  Board hidden;
  Card negator = hidden.Place(me, LOCATION_MZONE, kSynchro);
  Card turned = hidden.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  hidden.Place(me, LOCATION_GRAVE, kTuner);
  hidden.Activate(negator)
      .Meanwhile([&] { Duel::ChangePosition(turned, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  Duel::ChangePosition(turned, POS_FACEUP_ATTACK);
  EXPECT_FALSE(turned.IsDisabled());

  Board battle;
  Card other = battle.Place(me, LOCATION_MZONE, kSynchro);
  battle.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  battle.Place(me, LOCATION_GRAVE, kTuner);
  EXPECT_TRUE(battle.CanActivate(other));
  battle.ToBattlePhase().Resolve();
  EXPECT_FALSE(battle.CanActivate(other));

  Board none;
  Card idle = none.Place(me, LOCATION_MZONE, kSynchro);
  none.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  none.Place(me, LOCATION_MZONE, kTuner);
  EXPECT_FALSE(none.CanActivate(idle));
  // Under the rule that moves such costs from the Graveyard to the field, the Tuner there serves.
  none.Affect(me, CARD_SPIRIT_ELIMINATION);
  EXPECT_TRUE(none.CanActivate(idle));
}

// Normal Summoned, it calls a Tuner of another name from the Deck, and then only Tuners may be
// Special Summoned, even after it has left.
TEST(KewlTune, TheCallerCallsATunerAndLocksNonTuners) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  Card tuner = board.Place(me, LOCATION_DECK, kTuner);
  Card in_hand = board.Place(me, LOCATION_HAND, kTuner);
  Card in_grave = board.Place(me, LOCATION_GRAVE, kTuner);
  board.Place(me, LOCATION_DECK, kCaller);
  board.Place(me, LOCATION_GRAVE, Plain{});
  board.Summon(caller)
      .Trigger(caller)
      .Offering({tuner, in_hand, in_grave})
      .Choose({tuner})
      .Resolve();
  EXPECT_TRUE(tuner.IsLocation(LOCATION_MZONE));
  board.Destroy(opponent, caller).Resolve();
  Card trap_monster = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP});
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_GRAVE, Plain{})));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_GRAVE, kTuner)));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, trap_monster));

  Board special;
  Card summoned = special.Place(me, LOCATION_HAND, kCaller);
  special.Place(me, LOCATION_DECK, kTuner);
  special.SummonByEffect(summoned).NeverOffering(summoned).Resolve();
}

// As Synchro Material it banishes one of the opponent's top two cards and may send the other to
// the bottom.
TEST(KewlTune, TheCallerBanishesOneOfTheTopTwo) {
  for (bool bottom : {false, true}) {
    Board board;
    Card synchro = PlaceSynchro(board, 7);
    Card caller = board.Place(me, LOCATION_MZONE, kCaller);
    Card other = board.Place(me, LOCATION_MZONE, Plain{});
    Card second = board.Place(opponent, LOCATION_DECK, Plain{});
    Card top = board.Place(opponent, LOCATION_DECK, Plain{});
    board.SpecialSummon(synchro)
        .Choose({caller, other})
        .Trigger(caller)
        .Choose({top})
        .Option(bottom ? 1 : 0)
        .Resolve();
    EXPECT_TRUE(top.IsLocation(LOCATION_REMOVED));
    Card now_top = Duel::GetDecktopGroup(opponent, 1).GetFirst();
    EXPECT_EQ(now_top == second, !bottom);
  }
  // A player who cannot banish is not offered it.
  Board barred;
  Card synchro = PlaceSynchro(barred, 7);
  Card caller = barred.Place(me, LOCATION_MZONE, kCaller);
  Card other = barred.Place(me, LOCATION_MZONE, Plain{});
  barred.Fill(opponent, LOCATION_DECK, 2);
  barred.Affect(me, EFFECT_CANNOT_REMOVE);
  barred.SpecialSummon(synchro).Choose({caller, other}).NeverOffering(caller).Resolve();
}

// Summoned in either way, it adds a Kewl Tune monster that is not Level 2, from the Deck or the
// Graveyard, once between the two.
TEST(KewlTune, TheSearcherAddsAKewlTuneThatIsNotLevelTwo) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  Card wanted = board.Place(me, LOCATION_GRAVE, kKewlMonster);
  board.Place(me, LOCATION_DECK, kSearcher);  // Level 2
  Card other = board.Place(me, LOCATION_DECK, kCaller);
  board.Summon(searcher).Trigger(searcher).Offering({wanted, other}).Choose({wanted}).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND) && board.WasShown(wanted, opponent));
  board.Destroy(opponent, searcher).Resolve();
  board.SummonByEffect(searcher).NeverOffering(searcher).Resolve();
}

// As Synchro Material it destroys a monster of the opponent's, which it targets.
TEST(KewlTune, TheSearcherDestroysAsSynchroMaterial) {
  Board board;
  Card synchro = PlaceSynchro(board, 6);
  Card searcher = board.Place(me, LOCATION_MZONE, kSearcher);
  Card other = board.Place(me, LOCATION_MZONE, Plain{});
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.SpecialSummon(synchro)
      .Choose({searcher, other})
      .Trigger(searcher)
      .Respond(watcher)
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8100);

  // Used for a summon of another kind, it is not offered.
  Board tribute;
  Card kept = tribute.Place(me, LOCATION_MZONE, kSearcher);
  Card high = tribute.Place(me, LOCATION_HAND, {.level = 5});
  tribute.Place(opponent, LOCATION_MZONE, Plain{});
  tribute.Summon(high).NeverOffering(kept).Resolve();
}

// Revealed with another Tuner, it lets a Tuner be Normal Summoned beside the usual summon.
TEST(KewlTune, TheRevealerNormalSummonsATuner) {
  Board board;
  Card revealer = board.Place(me, LOCATION_HAND, kRevealer);
  Card tuner = board.Place(me, LOCATION_HAND, kTuner);
  board.Place(me, LOCATION_HAND, Plain{});
  board.Activate(revealer).Choose({tuner}).Choose({tuner}).Resolve();
  EXPECT_TRUE(board.WasShown(revealer, opponent) && board.WasShown(tuner, opponent));
  EXPECT_TRUE(tuner.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(board.CanSummon(board.Place(me, LOCATION_HAND, Plain{})));

  // Once per turn by its name, though a second copy has a Tuner to reveal and one to summon.
  Card second = board.Place(me, LOCATION_HAND, kRevealer);
  board.Place(me, LOCATION_HAND, kTuner);
  EXPECT_FALSE(board.CanActivate(second));

  Board alone;
  Card lone = alone.Place(me, LOCATION_HAND, kRevealer);
  alone.Place(me, LOCATION_HAND, Plain{});
  EXPECT_FALSE(alone.CanActivate(lone));
}

// As Synchro Material, with the opponent's hand empty only the return to the Deck is offered;
// the look at the hand shows it all even when no Spell or Trap can follow.
TEST(KewlTune, TheRevealerReturnsACardOrLooksAtTheHand) {
  Board board;
  Card synchro = PlaceSynchro(board, 5);
  Card revealer = board.Place(me, LOCATION_MZONE, kRevealer);
  Card other = board.Place(me, LOCATION_MZONE, Plain{});
  Card theirs = board.Place(opponent, LOCATION_GRAVE, Plain{});
  board.SpecialSummon(synchro).Choose({revealer, other}).Trigger(revealer).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_DECK));
  EXPECT_EQ(Duel::GetFieldCard(opponent, LOCATION_DECK, 0), theirs);

  Board look;
  Card second = PlaceSynchro(look, 5);
  Card material = look.Place(me, LOCATION_MZONE, kRevealer);
  Card plain = look.Place(me, LOCATION_MZONE, Plain{});
  look.Place(opponent, LOCATION_GRAVE, Plain{});
  Card in_hand = look.Place(opponent, LOCATION_HAND, Plain{});
  Card spell = look.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_KEWL_TUNE}});
  look.SpecialSummon(second).Choose({material, plain}).Trigger(material).Option(1).Yes().Resolve();
  EXPECT_TRUE(look.WasShown(in_hand, me));
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND) && look.WasShown(spell, opponent));
}

// Once per turn: used as material of a second Synchro Summon, a second copy is not offered.
TEST(KewlTune, TheMaterialTriggersAreOncePerTurn) {
  for (Passcode card : {kRevealer, kCaller, kSearcher}) {
    Board board;
    Card first = PlaceSynchro(board, 5), second = PlaceSynchro(board, 5);
    Plain level = {.level = 5 - (card == kRevealer ? 1 : card == kCaller ? 3 : 2)};
    Card a = board.Place(me, LOCATION_MZONE, card);
    Card b = board.Place(me, LOCATION_MZONE, level);
    Card c = board.Place(me, LOCATION_MZONE, card);
    Card d = board.Place(me, LOCATION_MZONE, level);
    board.Fill(opponent, LOCATION_GRAVE, 2);  // so that the second copy still has one to return
    board.Fill(opponent, LOCATION_DECK, 2);
    Play play = board.SpecialSummon(first).Choose({a, b}).Trigger(a);
    if (card == kCaller) play.ChooseAny().Option(0).Resolve();
    if (card == kRevealer) play.ChooseAny().Resolve();
    if (card == kSearcher) {
      board.Fill(opponent, LOCATION_MZONE, 2);  // a second monster to destroy
      play.ChooseAny().Resolve();
    }
    board.SpecialSummon(second).Choose({c, d}).NeverOffering(c).Resolve();
  }
}

// What the Field Spell and the Revealer take from the Deck, and the Revealer's Normal Summon, are
// declared for no player: here the cards are the opponent's.
TEST(KewlTune, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  auto possibly = [](Category category) {
    ExpectPossiblyDeclaredFrom(1, category, 1, PLAYER_0, LOCATION_DECK);
  };
  {
    Board board({.turn_player = opponent});
    Card field = board.Place(opponent, LOCATION_FZONE, kField);
    Card tuner = board.Place(opponent, LOCATION_MZONE, kTuner);
    board.Place(opponent, LOCATION_DECK, kKewlMonster);
    board.Activate(field)
        .Choose({tuner})
        .Inspect([&] {
          possibly(CATEGORY_TOHAND);
          possibly(CATEGORY_SPECIAL_SUMMON);
        })
        .Option(0)
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card revealer = board.Place(opponent, LOCATION_HAND, kRevealer);
    Card tuner = board.Place(opponent, LOCATION_HAND, kTuner);
    board.Activate(revealer)
        .Choose({tuner})
        .Inspect([] {
          ExpectDeclaredFrom(1, CATEGORY_SUMMON, 1, PLAYER_0, LOCATION_HAND | LOCATION_MZONE);
        })
        .Choose({tuner})
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card synchro = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = 5});
    Synchro::AddProcedure(synchro);
    Card material = board.Place(opponent, LOCATION_MZONE, kRevealer);
    Card plain = board.Place(opponent, LOCATION_MZONE, Plain{});
    board.Place(me, LOCATION_HAND, Plain{});
    board.Place(me, LOCATION_GRAVE, Plain{});
    board.SpecialSummon(synchro)
        .Choose({material, plain})
        .Trigger(material)
        .Option(1)
        .Inspect([&] { possibly(CATEGORY_TOHAND); })
        .Resolve();
  }
}

// What the Caller summons and the Searcher adds is chosen at resolution and declared for no
// player: here the cards are the opponent's.
TEST(KewlTune, TheCallersSummonAndTheSearchAreDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    Card caller = board.Place(opponent, LOCATION_HAND, kCaller);
    board.Place(opponent, LOCATION_DECK, kTuner);
    board.Summon(caller)
        .Trigger(caller)
        .Inspect([] {
          ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                             LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE);
        })
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card searcher = board.Place(opponent, LOCATION_HAND, kSearcher);
    board.Place(opponent, LOCATION_GRAVE, kKewlMonster);
    board.Summon(searcher)
        .Trigger(searcher)
        .Inspect([] {
          ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK | LOCATION_GRAVE);
        })
        .ChooseAny()
        .Resolve();
  }
}

// The Synchro's negation declares its target.
TEST(KewlTune, TheNegationIsDeclared) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro);
  Card target = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Place(me, LOCATION_GRAVE, kTuner);
  board.Activate(synchro)
      .Inspect([target] { ExpectDeclared(1, CATEGORY_DISABLE, target, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(target.IsDisabled());
}

// The Searcher's destruction declares its target.
TEST(KewlTune, TheSearchersDestructionIsDeclared) {
  Board board;
  Card synchro = PlaceSynchro(board, 6);
  Card searcher = board.Place(me, LOCATION_MZONE, kSearcher);
  Card other = board.Place(me, LOCATION_MZONE, Plain{});
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.SpecialSummon(synchro)
      .Choose({searcher, other})
      .Trigger(searcher)
      .Inspect([&] { ExpectDeclared(1, CATEGORY_DESTROY, theirs, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
}

}  // namespace
