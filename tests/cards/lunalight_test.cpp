#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kSpell = 2344618, kTrap = 11193246, kDiscarder = 11317977, kDoubler = 11439455,
                   kAnswerer = 11876803, kTokenSpell = 13935001, kToken = 13935002,
                   kDrawer = 14152693, kFusion = 24550676, kNamed = 97165977;

const Plain kLunalight = {
    .type = TYPE_EFFECT, .setcodes = {SET_LUNALIGHT}, .race = RACE_BEASTWARRIOR};

Plain Lunalight(int level) {
  Plain plain = kLunalight;
  plain.level = level;
  return plain;
}

// The Lunalight Fusion Monster and its three materials on the field, with Polymerization in hand.
struct Fusing {
  Board& board;
  Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
  Card named = board.Place(me, LOCATION_MZONE, kNamed);
  Card first = board.Place(me, LOCATION_MZONE, kLunalight);
  Card second = board.Place(me, LOCATION_MZONE, kLunalight);
  Card poly = board.Place(me, LOCATION_HAND, CARD_POLYMERIZATION);

  Group materials() const { return Group::FromCards({named, first, second}); }
};

// A monster of the player's destroyed by an effect or in battle lets it add one or two Lunalight
// monsters, two of one name too; one card of its name per turn.
TEST(Lunalight, TheTrapSearchesWhenAMonsterOfYoursIsDestroyed) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card second_trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card monster = board.Place(me, LOCATION_MZONE, Plain{});
  Card a = board.Place(me, LOCATION_DECK, kDoubler);
  Card b = board.Place(me, LOCATION_DECK, kDoubler);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_LUNALIGHT}});
  board.Destroy(opponent, monster).Respond(trap).Offering({a, b}).Choose({a, b}).Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_HAND) && b.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(a, opponent));
  board.Place(me, LOCATION_DECK, kDoubler);
  board.Destroy(opponent, board.Place(me, LOCATION_MZONE, Plain{}))
      .NeverOffering(second_trap)
      .Resolve();
}

// The destroyed monster is banished from the Graveyard by its own trigger's cost before the trap
// could answer: it still counts as it left the field.
TEST(Lunalight, TheTrapAnswersADestroyedMonsterThatMovedOnFirst) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card monster = board.Place(me, LOCATION_MZONE, Plain{});
  Card searched = board.Place(me, LOCATION_DECK, kDoubler);
  board.BanishesItselfOn(monster, EVENT_TO_GRAVE);
  board.Destroy(opponent, monster).By(me).Trigger(monster).Respond(trap).Resolve();
  ASSERT_TRUE(monster.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(searched.IsLocation(LOCATION_HAND));
}

// A destruction followed by more of the same effect is still answered.
TEST(Lunalight, TheTrapAnswersADestructionFollowedByMore) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card monster = board.Place(me, LOCATION_MZONE, Plain{});
  Card other = board.Place(me, LOCATION_MZONE, Plain{});
  Card searched = board.Place(me, LOCATION_DECK, kDoubler);
  board.DestroyAmidEffect(opponent, monster, other).Respond(trap).Resolve();
  EXPECT_TRUE(searched.IsLocation(LOCATION_HAND));
}

// The player's own monster destroyed while the opponent controlled it does not count.
TEST(Lunalight, TheTrapIgnoresAMonsterUnderTheOpponentsControl) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card lent = board.Place(opponent, LOCATION_MZONE, Plain{}, {.owner = me});
  board.Place(me, LOCATION_DECK, kDoubler);
  board.Destroy(opponent, lent).NeverOffering(trap).Resolve();
}

// A monster the player controlled when it was destroyed counts, in battle too, whoever owns it.
TEST(Lunalight, TheTrapAnswersABattleAndABorrowedMonster) {
  for (bool borrowed : {false, true}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kTrap);
    Card mine = board.Place(me, LOCATION_MZONE, Plain{}, {.owner = borrowed ? opponent : me});
    Card searched = board.Place(me, LOCATION_DECK, kDoubler);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    if (borrowed) {
      board.Destroy(opponent, mine).By(me).Respond(trap).Resolve();
    } else {
      board.Attack(attacker, mine).By(me).Respond(trap).Resolve();
    }
    ASSERT_TRUE(mine.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(searched.IsLocation(LOCATION_HAND));
  }
}

// Discarded, it recovers a Lunalight of another name or fetches Polymerization.
TEST(Lunalight, TheDiscarderRecoversOrSearches) {
  Board board;
  Card discarder = board.Place(me, LOCATION_HAND, kDiscarder);
  Card recovered = board.Place(me, LOCATION_GRAVE, kDoubler);
  board.Place(me, LOCATION_GRAVE, kDiscarder);
  Card poly = board.Place(me, LOCATION_DECK, CARD_POLYMERIZATION);
  board.Activate(discarder).Option(0).Offering({recovered}).Resolve();
  EXPECT_TRUE(discarder.IsLocation(LOCATION_GRAVE) && discarder.IsReason(REASON_DISCARD));
  EXPECT_TRUE(recovered.IsLocation(LOCATION_HAND) && board.WasShown(recovered, opponent));

  Card again = board.Place(me, LOCATION_HAND, kDiscarder);
  board.Place(me, LOCATION_GRAVE, kDrawer);
  board.Activate(again).Option(1).Resolve();
  EXPECT_TRUE(poly.IsLocation(LOCATION_HAND) && board.WasShown(poly, opponent));
}

// Used as Fusion Material it recovers a Lunalight of another name; as Synchro Material it does not
// answer.
TEST(Lunalight, TheDiscarderRecoversWhenUsedForAFusion) {
  Board board;
  Fusing f{board};
  Card discarder = board.Place(me, LOCATION_MZONE, kDiscarder);
  Card recovered = board.Place(me, LOCATION_GRAVE, kDrawer);
  Plain pendulum = kLunalight;
  pendulum.type = TYPE_EFFECT | TYPE_PENDULUM;
  pendulum.scale = 3;
  Card shown = board.Place(me, LOCATION_EXTRA, pendulum, {.position = POS_FACEUP});
  board.Place(me, LOCATION_EXTRA, pendulum, {.position = POS_FACEDOWN});
  board.Activate(f.poly)
      .Choose({f.named, f.first, discarder})
      .Trigger(discarder)
      .Offering({recovered, f.named, f.first, shown})
      .Choose({recovered})
      .Resolve();
  EXPECT_TRUE(f.fusion.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(recovered.IsLocation(LOCATION_HAND));

  Board synchro;
  Card monster = synchro.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = 7});
  Synchro::AddProcedure(monster);
  Card used = synchro.Place(me, LOCATION_MZONE, kDiscarder);
  Card tuner = synchro.Place(me, LOCATION_MZONE, {.type = TYPE_TUNER, .level = 3});
  synchro.Place(me, LOCATION_GRAVE, kDrawer);
  synchro.SpecialSummon(monster).Choose({used, tuner}).NeverOffering(used).Resolve();
}

// Special Summoned, it doubles the original ATK of another Lunalight until the end of the turn;
// destroyed on the field, it calls a Lunalight card from the Deck.
TEST(Lunalight, TheDoublerDoublesAndReplacesItself) {
  Board board;
  Card doubler = board.Place(me, LOCATION_HAND, kDoubler);
  Card ally = board.Place(me, LOCATION_MZONE, Lunalight(4));
  ally.UpdateAttack(500);
  board.Place(me, LOCATION_MZONE, Plain{});
  Card watcher = board.PlaceTargetWatcher(opponent);
  // Its summon need not be the last thing its effect did.
  Card after = board.Place(me, LOCATION_HAND);
  board.SummonAmidEffect(doubler, after).Trigger(doubler).Choose({ally}).Respond(watcher).Resolve();
  EXPECT_EQ(ally.GetAttack(), 2000);
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  // Once per turn by its name: a second copy summoned this turn is offered nothing.
  Card copy = board.Place(me, LOCATION_HAND, kDoubler);
  board.SummonByEffect(copy).NeverOffering(copy).Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(ally.GetAttack(), 1500);

  Card called = board.Place(opponent, LOCATION_DECK, kLunalight);  // the opponent's: not offered
  Card mine = board.Place(me, LOCATION_DECK, kLunalight);
  Card later = board.Place(me, LOCATION_HAND);
  board.DestroyAmidEffect(opponent, doubler, later).Trigger(doubler).Offering({mine}).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(called.IsLocation(LOCATION_DECK));

  // Its target turned face-down before it resolved is not doubled.
  Board hidden;
  Card summoned = hidden.Place(me, LOCATION_HAND, kDoubler);
  Card turned = hidden.Place(me, LOCATION_MZONE, Lunalight(4));
  hidden.SummonByEffect(summoned)
      .Trigger(summoned)
      .Meanwhile([&] { Duel::ChangePosition(turned, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  Duel::ChangePosition(turned, POS_FACEUP_ATTACK);
  EXPECT_EQ(turned.GetAttack(), turned.GetBaseAttack());

  // Destroyed in the hand, it calls nothing.
  Board hand;
  Card held = hand.Place(me, LOCATION_HAND, kDoubler);
  hand.Place(me, LOCATION_DECK, kLunalight);
  hand.Destroy(opponent, held).NeverOffering(held).Resolve();
}

// A Lunalight monster effect activated by discarding its own card calls it from the hand; the
// search follows only when the opponent had activated something earlier in the turn, and the
// opponent sees the Polymerization it takes.
TEST(Lunalight, TheAnswererComesWhenALunalightEffectIsActivated) {
  struct Case {
    bool opened;
    Location from;
  };
  for (Case c :
       {Case{true, LOCATION_GRAVE}, Case{true, LOCATION_DECK}, Case{false, LOCATION_GRAVE}}) {
    Board board;
    Card answerer = board.Place(me, LOCATION_HAND, kAnswerer);
    Card discarder = board.Place(me, LOCATION_HAND, kDiscarder);
    board.Place(me, LOCATION_GRAVE, kDoubler);
    Card poly = board.Place(me, c.from, CARD_POLYMERIZATION);
    if (c.opened) board.Activate(board.PlaceQuick(opponent, TYPE_TRAP)).Resolve();
    Play play = board.Activate(discarder).Option(0).Trigger(answerer);
    if (c.opened) {
      play.Yes().Resolve();
      EXPECT_TRUE(poly.IsLocation(LOCATION_HAND));
      EXPECT_TRUE(board.WasShown(poly, opponent));  // shown from the Deck, pointed out from the GY
    } else {
      play.Resolve();
      EXPECT_TRUE(poly.IsLocation(c.from));
    }
    EXPECT_TRUE(answerer.IsLocation(LOCATION_MZONE));
  }
}

// An activation that the opponent makes in answer to the answerer does not open the search.
TEST(Lunalight, TheAnswererFixesTheOpponentsCountAtActivation) {
  Board board;
  Card answerer = board.Place(me, LOCATION_HAND, kAnswerer);
  Card discarder = board.Place(me, LOCATION_HAND, kDiscarder);
  board.Place(me, LOCATION_GRAVE, kDoubler);
  Card poly = board.Place(me, LOCATION_DECK, CARD_POLYMERIZATION);
  Card quick = board.PlaceQuick(opponent, TYPE_TRAP);
  board.Activate(discarder)
      .Option(0)
      .Trigger(answerer)
      .RespondWhen(
          [&] {
            return Duel::GetCurrentChain() == 1 &&
                   Duel::GetChainInfo(1).triggering_effect.GetHandler() == answerer;
          },
          quick)
      .Resolve();
  EXPECT_TRUE(answerer.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(poly.IsLocation(LOCATION_DECK));
}

// Only the player's Lunalight monster effects call it: not a Spell, nor another monster's.
TEST(Lunalight, TheAnswererIgnoresOtherActivations) {
  Board board;
  Card answerer = board.Place(me, LOCATION_HAND, kAnswerer);
  board.Activate(board.PlaceQuick(me, TYPE_MONSTER)).NeverOffering(answerer).Resolve();
  Card spell = board.Place(me, LOCATION_SZONE, kTokenSpell, {.position = POS_FACEDOWN});
  board.Activate(spell).NeverOffering(answerer).Resolve();
}

// Sent to the Graveyard by an effect, it revives a Lunalight that is not Level 5, which then
// cannot activate its effects; sent there as a cost, it does nothing.
TEST(Lunalight, TheAnswererRevivesAndSilences) {
  Board board;
  Card answerer = board.Place(me, LOCATION_MZONE, kAnswerer);
  Card drawer = board.Place(me, LOCATION_GRAVE, kDrawer);
  board.Place(me, LOCATION_GRAVE, Lunalight(5));
  board.Place(me, LOCATION_GRAVE, kAnswerer);
  board.Place(me, LOCATION_HAND, kLunalight);
  board.Destroy(opponent, answerer).Trigger(answerer).Offering({drawer}).Resolve();
  EXPECT_TRUE(drawer.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(drawer.IsHasEffect(EFFECT_CANNOT_TRIGGER));
  // Once per turn by its name: a second copy sent there this turn is offered nothing.
  board.Place(me, LOCATION_GRAVE, kDoubler);
  Card second = board.Place(me, LOCATION_MZONE, kAnswerer);
  board.Destroy(opponent, second).NeverOffering(second).Resolve();
}

// A face-up Lunalight in the Extra Deck comes only when it has a zone there; a face-down one never.
TEST(Lunalight, TheAnswererRevivesFromTheFaceupExtraDeck) {
  for (bool faceup : {true, false}) {
    Board board;
    Card answerer = board.Place(me, LOCATION_MZONE, kAnswerer);
    Plain pendulum = kLunalight;
    pendulum.type = TYPE_EFFECT | TYPE_PENDULUM;
    pendulum.scale = 3;
    Card extra =
        board.Place(me, LOCATION_EXTRA, pendulum, {.position = faceup ? POS_FACEUP : POS_FACEDOWN});
    if (faceup) {
      board.Destroy(opponent, answerer).Trigger(answerer).Resolve();
      EXPECT_TRUE(extra.IsLocation(LOCATION_MZONE));
    } else {
      board.Destroy(opponent, answerer).NeverOffering(answerer).Resolve();
    }
  }
}

// A Fusion Summon of the player's gives the opponent a token and the Fusion Monster 500 ATK for
// each monster the opponent then controls.
TEST(Lunalight, TheTokenSpellGivesATokenAndATKOnAFusionSummon) {
  Board board;
  Fusing f{board};
  Card spell = board.Place(me, LOCATION_SZONE, kTokenSpell, {.position = POS_FACEUP});
  board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Activate(f.poly).Choose(f.materials()).Trigger(spell).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 2);
  Card token = Duel::GetFieldCard(opponent, LOCATION_MZONE, 1);
  ASSERT_TRUE(token);
  EXPECT_TRUE(token.IsCode(kToken) && token.IsSetCard(SET_LUNALIGHT) && token.IsLevel(1));
  EXPECT_EQ(f.fusion.GetAttack(), 3000 + 1000);
}

// A Fusion Monster turned face-down before the Spell resolves gains nothing; the token comes all
// the same.
TEST(Lunalight, TheTokenSpellGivesNoATKToAFacedownTarget) {
  Board board;
  Fusing f{board};
  Card spell = board.Place(me, LOCATION_SZONE, kTokenSpell, {.position = POS_FACEUP});
  board.Activate(f.poly)
      .Choose(f.materials())
      .Trigger(spell)
      .Meanwhile([&] { Duel::ChangePosition(f.fusion, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 1);
  Duel::ChangePosition(f.fusion, POS_FACEUP_ATTACK);
  EXPECT_EQ(f.fusion.GetAttack(), 3000);
}

// A Fusion Monster that is no longer one as the Spell's trigger would be activated (its own earlier
// trigger took the Type away as its cost) is no target: the Spell is not offered.
TEST(Lunalight, TheTokenSpellTargetsOnlyWhatIsStillAFusionMonster) {
  Board board;
  Fusing f{board};
  Card spell = board.Place(me, LOCATION_SZONE, kTokenSpell, {.position = POS_FACEUP});
  board.MovesItselfOn(f.fusion, EVENT_SPSUMMON_SUCCESS, [&board](const Call& call) {
    if (!call.IsProbe()) board.Affect(call.Handler(), EFFECT_REMOVE_TYPE, TYPE_FUSION);
    return true;
  });
  board.Activate(f.poly).Choose(f.materials()).Trigger(f.fusion).NoLongerOffering(spell).Resolve();
  EXPECT_FALSE(f.fusion.IsType(TYPE_FUSION));
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 0);
}

// With two Fusion Monsters summoned at once, the player picks which one gains.
TEST(Lunalight, TheTokenSpellsPlayerPicksItsTarget) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kTokenSpell, {.position = POS_FACEUP});
  Card picked = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .attack = 1000});
  Card other = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .attack = 1000});
  Group both = Group::FromCards({picked, other});
  board
      .Do(me,
          [both](const Call& call) {
            Duel::SpecialSummon(both, call.tp, {.type = SUMMON_TYPE_FUSION});
          })
      .Trigger(spell)
      .Choose(picked)
      .Resolve();
  EXPECT_EQ(picked.GetAttack(), 1500);
  EXPECT_EQ(other.GetAttack(), 1000);
}

// What happens to the target while the link waits: turned face-down and up again, it is a face-up
// target still and gains; taken, it gains too and counts among the opponent's monsters; banished
// and returned, it is a new card and gains nothing. The token comes each time.
TEST(Lunalight, TheTokenSpellGivesATKToWhatIsStillItsTarget) {
  struct Case {
    WhileItWaits meanwhile;
    int attack;
  };
  for (Case row : {Case{kTurnedFaceDownAndUp, 3000 + 1000},
                   {kTaken, 3000 + 1500},
                   {kBanishedAndReturned, 3000}}) {
    SCOPED_TRACE(row.meanwhile.what);
    Board board;
    Fusing f{board};
    Card spell = board.Place(me, LOCATION_SZONE, kTokenSpell, {.position = POS_FACEUP});
    board.Place(opponent, LOCATION_MZONE, Plain{});
    board.Activate(f.poly)
        .Choose(f.materials())
        .Trigger(spell)
        .Meanwhile([&] { row.meanwhile.befalls(f.fusion); })
        .Resolve();
    ASSERT_TRUE(f.fusion.IsFaceup() && f.fusion.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(Duel::IsExistingMatchingCard(
        Own(opponent, LOCATION_MZONE).Where([](Card c) { return c.IsCode(kToken); })));
    EXPECT_EQ(f.fusion.GetAttack(), row.attack);
  }
}

// What befalls the Fusion Monster before the Spell's trigger is activated (its own earlier
// trigger's cost): turned face-down and up again, it is still the face-up Fusion Monster that its
// player Fusion Summoned and is targeted; taken, it is no longer the player's; banished and
// returned, it is a new card. Once targeted, only its face and its tie to the link are asked: one
// that is no longer a Fusion Monster as the link resolves still gains.
TEST(Lunalight, TheTokenSpellTargetsWhatIsStillItsPlayersFusionAndKeepsIt) {
  struct Case {
    WhileItWaits before;
    bool offered;
  };
  for (Case row :
       {Case{kTurnedFaceDownAndUp, true}, {kTaken, false}, {kBanishedAndReturned, false}}) {
    SCOPED_TRACE(row.before.what);
    Board board;
    Fusing f{board};
    Card spell = board.Place(me, LOCATION_SZONE, kTokenSpell, {.position = POS_FACEUP});
    board.MovesItselfOn(f.fusion, EVENT_SPSUMMON_SUCCESS, [row](const Call& call) {
      if (!call.IsProbe()) row.before.befalls(call.Handler());
      return true;
    });
    Play play = board.Activate(f.poly).Choose(f.materials()).Trigger(f.fusion);
    if (!row.offered) {
      play.NoLongerOffering(spell).Resolve();
      EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), row.before.befalls == TakeIt);
      continue;
    }
    play.Trigger(spell)
        .Meanwhile([&] { board.Affect(f.fusion, EFFECT_REMOVE_TYPE, TYPE_FUSION); })
        .Resolve();
    ASSERT_FALSE(f.fusion.IsType(TYPE_FUSION));
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 1);
    EXPECT_EQ(f.fusion.GetAttack(), 3000 + 500);
  }
}

// Two copies answer one Fusion Summon: each link gives its token and counts the opponent's
// monsters as it resolves.
TEST(Lunalight, TwoTokenSpellsEachCountAsTheirLinkResolves) {
  Board board;
  Fusing f{board};
  Card first = board.Place(me, LOCATION_SZONE, kTokenSpell, {.position = POS_FACEUP});
  Card second = board.Place(me, LOCATION_SZONE, kTokenSpell, {.position = POS_FACEUP});
  board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Activate(f.poly).Choose(f.materials()).Trigger(first).Trigger(second).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 3);
  EXPECT_EQ(f.fusion.GetAttack(), 3000 + 1000 + 1500);
}

// A token that nothing but a monster of exactly its own data may be: the token step still comes.
TEST(Lunalight, TheTokenSpellMakesTheTokenOfItsData) {
  Board board;
  Fusing f{board};
  Card spell = board.Place(me, LOCATION_SZONE, kTokenSpell, {.position = POS_FACEUP});
  PlayerEffect(spell, LOCATION_SZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .SetTarget([](Effect, Card c) {
        return c.IsLocation(LOCATION_EXTRA)
                   ? false
                   : !(c.IsSetCard(SET_LUNALIGHT) && c.IsLevel(1) && c.IsRace(RACE_BEASTWARRIOR) &&
                       c.IsAttribute(ATTRIBUTE_DARK) && c.GetAttack() == 2000 &&
                       c.GetDefense() == 2000);
      })
      .Register();
  board.Activate(f.poly).Choose(f.materials()).Trigger(spell).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 1);
}

// With the opponent's Main Monster Zones full it is not offered; an opponent's Fusion Summon is not
// answered.
TEST(Lunalight, TheTokenSpellNeedsRoomAndTheirOwnFusion) {
  Board board;
  Fusing f{board};
  Card spell = board.Place(me, LOCATION_SZONE, kTokenSpell, {.position = POS_FACEUP});
  board.Fill(opponent, LOCATION_MZONE, 5);
  board.Activate(f.poly).Choose(f.materials()).NeverOffering(spell).Resolve();

  Board theirs({.turn_player = opponent});
  Card mine = theirs.Place(me, LOCATION_SZONE, kTokenSpell, {.position = POS_FACEUP});
  Card fusion = theirs.Place(opponent, LOCATION_EXTRA, kFusion);
  theirs.Place(opponent, LOCATION_MZONE, kNamed);
  theirs.Fill(opponent, LOCATION_MZONE, 2, kLunalight);
  Group materials = Duel::GetFieldGroup(opponent, LOCATION_MZONE);
  theirs.Activate(theirs.Place(opponent, LOCATION_HAND, CARD_POLYMERIZATION))
      .Choose(materials)
      .NeverOffering(mine)
      .Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
}

// From the Graveyard in the player's Main Phase: a hand card to the Graveyard, then a Lunalight
// from the Deck; once per turn.
TEST(Lunalight, TheTokenSpellSummonsFromTheDeckOutOfTheGraveyard) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kTokenSpell);
  board.Place(me, LOCATION_GRAVE, kTokenSpell);
  Card sent = board.Place(me, LOCATION_HAND, Plain{});
  Card kept = board.Place(me, LOCATION_HAND, Plain{});
  Card called = board.Place(me, LOCATION_DECK, kLunalight);
  board.Activate(spell).Choose(sent).Resolve();  // the player picks the card from the hand
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE) && called.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(kept.IsLocation(LOCATION_HAND));
  board.Place(me, LOCATION_HAND, Plain{});
  board.Place(me, LOCATION_DECK, kLunalight);
  EXPECT_FALSE(board.CanActivate(Duel::GetFieldCard(me, LOCATION_GRAVE, 0)));

  Board theirs({.turn_player = opponent});
  Card other = theirs.Place(me, LOCATION_GRAVE, kTokenSpell);
  theirs.Place(me, LOCATION_HAND, Plain{});
  theirs.Place(me, LOCATION_DECK, kLunalight);
  EXPECT_FALSE(theirs.CanActivate(other));
}

// Summoned, it discards a Lunalight card to draw, once between its Normal and Special Summon;
// without a Lunalight card in hand it is not offered.
TEST(Lunalight, TheDrawerDiscardsALunalightToDraw) {
  Board board;
  Card drawer = board.Place(me, LOCATION_HAND, kDrawer);
  Card discarded = board.Place(me, LOCATION_HAND, kLunalight);
  board.Place(me, LOCATION_HAND, Plain{});
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Summon(drawer).Trigger(drawer).Resolve();
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand - 1);
  board.Place(me, LOCATION_HAND, kLunalight);
  board.Destroy(opponent, drawer).Decline(drawer).Resolve();
  board.SummonByEffect(drawer).NeverOffering(drawer).Resolve();

  // Summoned in the middle of an effect that goes on, it answers once the effect is over.
  Board middle;
  Card summoned = middle.Place(me, LOCATION_HAND, kDrawer);
  Card fed = middle.Place(me, LOCATION_HAND, kLunalight);
  Card sent = middle.Place(me, LOCATION_MZONE, Plain{});
  middle.SummonAmidEffect(summoned, sent).Trigger(summoned).Resolve();
  EXPECT_TRUE(fed.IsLocation(LOCATION_GRAVE));

  Board none;
  Card lone = none.Place(me, LOCATION_HAND, kDrawer);
  none.Place(me, LOCATION_HAND, Plain{});
  none.Summon(lone).NeverOffering(lone).Resolve();
}

// Sent to the Graveyard by an effect, it revives a Lunalight of Level 4 or lower in Defense
// Position with its effects negated, from the Graveyard or face-up from banishment.
TEST(Lunalight, TheDrawerRevivesALowLunalightNegated) {
  Board board;
  Card drawer = board.Place(me, LOCATION_MZONE, kDrawer);
  Card banished = board.Place(me, LOCATION_REMOVED, kDoubler);
  board.Place(me, LOCATION_REMOVED, kDiscarder, {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_GRAVE, Lunalight(5));
  board.Place(me, LOCATION_GRAVE, kDrawer);
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Destroy(opponent, drawer).Trigger(drawer).Offering({banished}).Respond(watcher).Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_MZONE) && banished.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(banished.IsDisabled());
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  // Once per turn by its name: a second copy sent there this turn is offered nothing.
  board.Place(me, LOCATION_GRAVE, kDoubler);
  Card second = board.Place(me, LOCATION_MZONE, kDrawer);
  board.Destroy(opponent, second).NeverOffering(second).Resolve();
}

// In the turn it is activated it sends a Lunalight monster from the Deck; not in a later turn.
TEST(Lunalight, TheSpellSendsOnlyInItsActivationTurn) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  Card sent = board.Place(me, LOCATION_DECK, kDoubler);
  board.Place(me, LOCATION_DECK, kDoubler);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_LUNALIGHT}});
  board.Activate(spell).Resolve();
  board.Activate(spell).Choose({sent}).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(spell));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanActivate(spell));
}

// After a Lunalight Fusion Summon it recovers Polymerization; a discard then lets one later
// Lunalight Fusion Summon this turn banish monsters from the Graveyard as material.
TEST(Lunalight, TheSpellRecoversPolymerizationAndOpensTheGraveyard) {
  Board board;
  Fusing f{board};
  Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
  Card discarded = board.Place(me, LOCATION_HAND, Plain{});
  board.Activate(f.poly).Choose(f.materials()).Trigger(spell).Yes().Choose({discarded}).Resolve();
  EXPECT_TRUE(f.poly.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE));

  Card second = board.Place(me, LOCATION_EXTRA, kFusion);
  Card named = board.Place(me, LOCATION_GRAVE, kNamed);
  Card grave = board.Place(me, LOCATION_GRAVE, kLunalight);
  Card field = board.Place(me, LOCATION_MZONE, kLunalight);
  board.Activate(f.poly).Choose({second}).Choose({named, grave, field}).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(named.IsLocation(LOCATION_REMOVED) && grave.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(field.IsLocation(LOCATION_GRAVE));
}

// Declining the discard grants nothing: the next Fusion Summon cannot use the Graveyard.
TEST(Lunalight, TheSpellGrantsNothingWithoutTheDiscard) {
  Board board;
  Fusing f{board};
  Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
  board.Place(me, LOCATION_HAND, Plain{});
  // A face-up banished Polymerization may be taken too; a face-down one may not.
  Card banished = board.Place(me, LOCATION_REMOVED, CARD_POLYMERIZATION);
  board.Place(me, LOCATION_REMOVED, CARD_POLYMERIZATION, {.position = POS_FACEDOWN});
  board.Activate(f.poly)
      .Choose(f.materials())
      .Trigger(spell)
      .Offering({f.poly, banished})
      .Choose({banished})
      .No()
      .Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_HAND));
  board.Place(me, LOCATION_EXTRA, kFusion);
  board.Place(me, LOCATION_GRAVE, kNamed);
  board.Fill(me, LOCATION_MZONE, 2, kLunalight);
  EXPECT_FALSE(board.CanActivate(banished));
}

// The grant serves Lunalight Fusion Monsters only.
TEST(Lunalight, TheSpellsGrantServesOnlyLunalightFusions) {
  Board board;
  Fusing f{board};
  Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
  Card discarded = board.Place(me, LOCATION_HAND, Plain{});
  board.Activate(f.poly).Choose(f.materials()).Trigger(spell).Yes().Choose({discarded}).Resolve();
  Card other = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .level = 6});
  Fusion::AddProcMix(other, {kNamed, kDoubler});
  board.Place(me, LOCATION_GRAVE, kNamed);
  board.Place(me, LOCATION_MZONE, kDoubler);
  EXPECT_FALSE(board.CanActivate(f.poly));
}

// Only the named monster with two Lunalight monsters make it, and only by Fusion Summon.
TEST(Lunalight, TheFusionTakesItsNamedMaterials) {
  Board board;
  Fusing f{board};
  EXPECT_FALSE(board.CanSpecialSummon(f.fusion));
  board.Activate(f.poly).Choose(f.materials()).Resolve();
  EXPECT_TRUE(f.fusion.IsFusionSummoned());

  Board other;
  other.Place(me, LOCATION_EXTRA, kFusion);
  other.Place(me, LOCATION_MZONE, {.race = RACE_BEASTWARRIOR, .level = 4});
  other.Fill(me, LOCATION_MZONE, 2, kLunalight);
  EXPECT_FALSE(other.CanActivate(other.Place(me, LOCATION_HAND, CARD_POLYMERIZATION)));

  Board revived;
  Card fusion = revived.Place(me, LOCATION_GRAVE, kFusion);
  EXPECT_FALSE(fusion.IsCanBeSpecialSummoned(Effect(), me, {.ignore_revive_limit = true}));
}

// It attacks twice; after an attack on a monster it may destroy the opponent's Special Summoned
// monsters, once per turn, and not after a direct attack.
TEST(Lunalight, TheFusionAttacksTwiceAndClearsSpecialSummons) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card special =
      board.Place(opponent, LOCATION_MZONE, {.attack = 3500}, {.summoned = SUMMON_TYPE_SPECIAL});
  Card normal =
      board.Place(opponent, LOCATION_MZONE, {.attack = 3500}, {.summoned = SUMMON_TYPE_NORMAL});
  board.Attack(fusion, target).Trigger(fusion).Resolve();
  EXPECT_TRUE(special.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(normal.IsLocation(LOCATION_MZONE));
  // A Special Summoned wall that survives the second attack is left alone.
  Card again = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 3500},
                           {.position = POS_FACEUP_DEFENSE, .summoned = SUMMON_TYPE_SPECIAL});
  board.Attack(fusion, again).NeverOffering(fusion).Resolve();
  EXPECT_TRUE(again.IsOnField());
  EXPECT_FALSE(board.CanAttack(fusion));

  Board direct;
  Card striker = direct.Place(me, LOCATION_MZONE, kFusion);
  direct.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  direct.Attack(striker).NeverOffering(striker).Resolve();
}

// Banished and returned by the cost of its own trigger at the start of the Damage Step, the Fusion
// is a new card that did not attack, though the battle still names it: the end of that Damage Step
// offers no destruction.
TEST(Lunalight, TheFusionThatCameBackANewCardClearsNothing) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  board.MovesItselfOn(fusion, EVENT_BATTLE_START, BanishAndReturnItself);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card special =
      board.Place(opponent, LOCATION_MZONE, {.attack = 3500}, {.summoned = SUMMON_TYPE_SPECIAL});
  board.Attack(fusion, target).Trigger(fusion).NoLongerOffering(fusion).Resolve();
  ASSERT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(special.IsLocation(LOCATION_MZONE) && target.IsLocation(LOCATION_MZONE));
}

// The opponent's effects cannot target or destroy it; the player's own can.
TEST(Lunalight, TheFusionIsShieldedFromTheOpponent) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  board.Destroy(opponent, fusion).Resolve();
  EXPECT_TRUE(fusion.IsOnField());
  Card theirs = board.Place(opponent, LOCATION_SZONE, Plain{.type = TYPE_TRAP});
  EXPECT_FALSE(fusion.IsCanBeEffectTarget(Effect::CreateEffect(theirs)));
  board.Destroy(me, fusion).Resolve();
  EXPECT_FALSE(fusion.IsOnField());
}

// What the Trap, the Discarder, the Answerer, the Token Spell and the Spell search, summon or send
// is chosen at resolution and declared for no player: here the cards are the opponent's.
TEST(Lunalight, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  auto none = [](int link, Category category, Location places, bool possible = false) {
    return [=] {
      (possible ? ExpectPossiblyDeclaredFrom : ExpectDeclaredFrom)(link, category, 1, PLAYER_0,
                                                                   places);
    };
  };
  {
    Board board;
    Card trap = board.Place(opponent, LOCATION_SZONE, kTrap);
    Card monster = board.Place(opponent, LOCATION_MZONE, Plain{});
    board.Place(opponent, LOCATION_DECK, kDoubler);
    board.Destroy(me, monster)
        .Respond(trap)
        .Inspect(none(1, CATEGORY_TOHAND, LOCATION_DECK))
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card answerer = board.Place(opponent, LOCATION_HAND, kAnswerer);
    Card discarder = board.Place(opponent, LOCATION_HAND, kDiscarder);
    board.Place(opponent, LOCATION_GRAVE, kDoubler);
    board.Activate(discarder)
        .Option(0)
        .Inspect(none(1, CATEGORY_TOHAND, LOCATION_GRAVE))
        .Trigger(answerer)
        .Inspect(none(1, CATEGORY_TOHAND, LOCATION_DECK | LOCATION_GRAVE, true))
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card discarder = board.Place(opponent, LOCATION_HAND, kDiscarder);
    board.Place(opponent, LOCATION_DECK, CARD_POLYMERIZATION);
    board.Activate(discarder).Inspect(none(1, CATEGORY_TOHAND, LOCATION_DECK)).Resolve();
  }
  {
    Board board;
    Card answerer = board.Place(opponent, LOCATION_MZONE, kAnswerer);
    board.Place(opponent, LOCATION_GRAVE, kDrawer);
    board.Destroy(me, answerer)
        .By(opponent)
        .Trigger(answerer)
        .Inspect(none(1, CATEGORY_SPECIAL_SUMMON, LOCATION_GRAVE | LOCATION_EXTRA))
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_GRAVE, kTokenSpell);
    board.Place(opponent, LOCATION_HAND, Plain{});
    board.Place(opponent, LOCATION_DECK, kLunalight);
    board.Activate(spell)
        .Inspect([&] {
          none(1, CATEGORY_TOGRAVE, LOCATION_HAND)();
          none(1, CATEGORY_SPECIAL_SUMMON, LOCATION_DECK)();
        })
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card spell = board.Place(opponent, LOCATION_HAND, kSpell);
    Card sent = board.Place(opponent, LOCATION_DECK, kDoubler);
    board.Activate(spell).Resolve();
    board.Activate(spell)
        .Inspect(none(1, CATEGORY_TOGRAVE, LOCATION_DECK))
        .Choose({sent})
        .Resolve();
  }
}

// The doubler's call from the Deck when it is destroyed is declared as 1 card from the Deck for no
// player; the drawer's revival declares its target.
TEST(Lunalight, TheDoublersCallAndTheDrawersRevivalAreDeclared) {
  for (Passcode code : {kDoubler, kDrawer}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, code);
    Card called = board.Place(me, code == kDoubler ? LOCATION_DECK : LOCATION_GRAVE, kDiscarder);
    board.Destroy(opponent, monster)
        .Trigger(monster)
        .Inspect([code, called] {
          if (code == kDoubler) {
            ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK);
          } else {
            ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, called, PLAYER_0);
          }
        })
        .Resolve();
    EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  }
}

// The Spell's recovery is declared for no player from the Graveyard or banishment, and its possible
// discard as an amount: 1 card of its player's.
TEST(Lunalight, TheSpellsDiscardIsDeclaredAsAnAmount) {
  Board board;
  Fusing f{board};
  Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
  board.Place(me, LOCATION_HAND, Plain{});
  board.Activate(f.poly)
      .Choose(f.materials())
      .Trigger(spell)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_GRAVE | LOCATION_REMOVED);
        std::optional<OperationInfo> info = Duel::GetPossibleOperationInfo(1, CATEGORY_HANDES);
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->count, 0);
        EXPECT_EQ(info->player, me);
        EXPECT_EQ(info->param, 1);
      })
      .No()
      .Resolve();
}

}  // namespace
