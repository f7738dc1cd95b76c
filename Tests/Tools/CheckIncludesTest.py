#!/usr/bin/env python3
"""Plants wrong-way includes and declarations into a copy of the tree's texts, one at a time, and expects
Tools/check-includes to name each one's file, line and rule, and nothing else."""

import importlib.machinery
import importlib.util
import tempfile
import unittest
from unittest import mock
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "Tools/check-includes"
loader = importlib.machinery.SourceFileLoader("check_includes", str(TOOL))
check = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
loader.exec_module(check)

UP_TO_SCENE = '"Engine/Scene/SceneObject.h" points up from Engine/Core to Engine/Scene in the order of the layer engine'

# Each: the file, the lines planted into it, the message that the check must give, and, when the planted line that
# it names is not the first, how many lines later it is.
PLANTS = [
    ("Engine/Core/Clock.cpp", '#include "Engine/Scene/SceneObject.h"', UP_TO_SCENE),
    ("Code/Lib/Kit/Template.h", '#include "Code/Lib/Persistence/PrefVal.h"',
     '"Code/Lib/Persistence/PrefVal.h" points sideways from Code/Lib/Kit to Code/Lib/Persistence'),
    ("Code/Economy/IReward.h", '#include "Code/Frame/ICommonGameState.h"',
     '"Code/Frame/ICommonGameState.h" points up from Code/Economy to Code/Frame in the order of the layer shell'),
    ("Code/Lib/Functional/Option.h", '#include "Engine/Scene/SceneObject.h"',
     '"Engine/Scene/SceneObject.h" takes Code/Lib/Reactive beyond Engine/Core and Engine/Assets/AuthoredFields.h'),
    ("Code/Economy/IReward.h", "class GameController;",
     'declares GameController, whose header "Code/Frame/GameController.h" points up from Code/Economy to Code/Frame'),
    ("Engine/Scene/Component.h", "class ContentValue;",
     'declares ContentValue, whose header "Engine/Assets/ContentValue.h" points up from Engine/Scene to Engine/Assets'),
    # The header of the first closes a namespace without a comment before the class; that of the second marks the
    # class with an attribute.
    ("Code/Runner/Run.h", "class ObstacleField;",
     'declares ObstacleField, whose header "Code/Runner/Obstacles/ObstacleField.h" points up'),
    ("Engine/Core/Clock.h", "class Routine;",
     'declares Routine, whose header "Engine/Scene/Routine.h" points up from Engine/Core to Engine/Scene'),
    ("Platform/Local/StandIn.h", '#include "Platform/Ads/IAdClient.h"',
     '"Platform/Ads/IAdClient.h" points up from Platform/Local to Platform/Ads'),
    ("Code/Tank/Player/Saws.cpp", '#include "Code/Tank/Run/Endings.h"',
     '"Code/Tank/Run/Endings.h" points up from Code/Tank/Player to Code/Tank/Run'),
    ("Code/Runner/Run.h", '#include "Code/Runner/Obstacles/ObstacleField.h"',
     '"Code/Runner/Obstacles/ObstacleField.h" points up from the runner\'s run and the obstacles\' data to '
     "Code/Runner/Obstacles"),
    ("Code/Merge/Level.h", "class Battle;",
     'declares Battle, whose header "Code/Merge/Battle/Battle.h" points up from the merge game\'s settings, its level '
     "and the pieces that they name to Code/Merge/Battle"),
    ("Code/Merge/Grid/Merger.cpp", '#include "Code/Merge/UI/Tutorial.h"',
     '"Code/Merge/UI/Tutorial.h" points sideways from Code/Merge/Grid to Code/Merge/UI'),
    ("Code/TopDown/Levels/TileEntry.h", '#include "Code/TopDown/Units/Fighter.h"',
     '"Code/TopDown/Units/Fighter.h" points up from Code/TopDown/Levels to Code/TopDown/Units'),
    ("Code/TopDown/TopDownGameObj.h", "class Run;",
     'declares Run, whose header "Code/TopDown/Run.h" points up from the top-down game\'s shared pieces to the '
     "top-down game as a whole"),
    ("Code/Tank/TankGame.h", '#include "Code/Runner/Run.h"',
     '"Code/Runner/Run.h" is in the layer runner, which tank must not know'),
    ("Code/Lib/UI/UIButton.h", "#include <SDL2/SDL.h>",
     "<SDL2/SDL.h> may only be included by a .cpp file outside Code/, and only if it is not ours"),
    # Declarations in other layouts than the tree's own: a namespace on one line, an indented line in a block, and a
    # declaration over two lines.
    ("Code/Economy/Currencies.h", "namespace brisk { class CommonUI; }",
     'declares CommonUI, whose header "Code/CommonUI/CommonUI.h" points up from Code/Economy to Code/CommonUI'),
    ("Code/Economy/Currencies.h", "  class CommonUI;",
     'declares CommonUI, whose header "Code/CommonUI/CommonUI.h" points up from Code/Economy to Code/CommonUI'),
    ("Code/Economy/Currencies.h", "enum class\n    FinishScreenType : int;",
     'declares FinishScreenType, whose header "Code/Frame/LevelFinishedRewardData.h" points up from Code/Economy to '
     "Code/Frame"),
    # A class named after its keyword in a declaration of something else is declared there.
    ("Code/Economy/Currencies.h", "void show(class CommonUI* ui);",
     'declares CommonUI, whose header "Code/CommonUI/CommonUI.h" points up from Code/Economy to Code/CommonUI'),
    ("Code/Economy/Currencies.h", "typedef class CommonUI Ui;",
     'declares CommonUI, whose header "Code/CommonUI/CommonUI.h" points up from Code/Economy to Code/CommonUI'),
    # A path that a macro hides would pass whatever it names; the message names the include, not the macro.
    ("Code/Economy/StoredId.cpp", '#define CONTROLLER "Code/Frame/GameController.h"\n#include CONTROLLER',
     "#include CONTROLLER names no path in quotes or brackets", 1),
    # Includes that the preprocessor reads as such, whatever their shape: after a comment, in a digraph, over a line
    # splice and over a comment of several lines (both named by the line that they start on), and after a literal
    # that holds what would open a comment, or a raw one of several lines.
    ("Engine/Core/Clock.cpp", '/* the scene */ #include "Engine/Scene/SceneObject.h"', UP_TO_SCENE),
    ("Engine/Core/Clock.cpp", '%:include "Engine/Scene/SceneObject.h"', UP_TO_SCENE),
    ("Engine/Core/Clock.cpp", '%:  include_next "Engine/Scene/SceneObject.h"', UP_TO_SCENE),
    ("Engine/Core/Clock.cpp", '#inc\\\nlude "Engine/Scene/\\\nSceneObject.h"', UP_TO_SCENE),
    ("Engine/Core/Clock.cpp", '#include /* the\nscene */ "Engine/Scene/SceneObject.h"', UP_TO_SCENE),
    ("Engine/Core/Clock.cpp", 'const char* const opening = "/*";\n#include "Engine/Scene/SceneObject.h"', UP_TO_SCENE,
     1),
    ("Engine/Core/Clock.cpp", 'const char opening = \'"\';\n#include "Engine/Scene/SceneObject.h"', UP_TO_SCENE, 1),
    ("Engine/Core/Clock.cpp", 'const char* const text = R"x(\n)"\n)x";\n#include "Engine/Scene/SceneObject.h"',
     UP_TO_SCENE, 3),
    # Asking whether a header could be included needs as much as including it.
    ("Engine/Core/Clock.cpp", '#if __has_include("Engine/Scene/SceneObject.h")\n#endif', UP_TO_SCENE),
    ("Code/Lib/UI/UIButton.h", "#if defined(__linux__) && \\\n    __has_include (<SDL2/SDL.h>)\n#endif",
     "<SDL2/SDL.h> may only be included by a .cpp file outside Code/, and only if it is not ours"),
    ("Engine/Core/Clock.cpp", "#elif __has_include(CONTROLLER)\n#endif",
     "__has_include(CONTROLLER) names no path in quotes or brackets"),
]

# Lines that only look like includes: in a raw string literal, and in comments, one of them continued by a splice.
NO_INCLUDES = [
    'const char* const text = R"(\n#include "Engine/Scene/SceneObject.h"\n)";',
    '// Once included, and gone since: \\\n#include "Engine/Scene/SceneObject.h"',
    '/*\n#include "Engine/Scene/SceneObject.h"\n*/',
]


def planted(text, plant):
    """`text` with the lines of `plant` before its first include, or, for a declaration, at the start of its first
    namespace (before it, for a namespace); and the number of the first line planted."""
    lines = text.split("\n")
    if "include" in plant:
        at = next(number for number, each in enumerate(lines) if each.startswith("#include"))
    else:
        at = next(number for number, each in enumerate(lines) if each.startswith("namespace "))
        at += not plant.startswith("namespace ")
    return "\n".join(lines[:at] + [plant] + lines[at:]), at + 1


class CheckIncludesTest(unittest.TestCase):
    texts = check.sources()

    def test_the_tree_passes(self):
        self.assertEqual(check.problems(self.texts), [])

    def test_each_plant_fails_at_its_file_and_line(self):
        for path, plant, message, *later in PLANTS:
            with self.subTest(path=path, plant=plant):
                text, number = planted(self.texts[path], plant)
                number += sum(later)
                found = check.problems({**self.texts, path: text})
                self.assertEqual(len(found), 1, found)
                self.assertTrue(found[0].startswith(f"{path}:{number}: "), found[0])
                self.assertIn(message, found[0])

    def test_what_only_looks_like_an_include_passes(self):
        for plant in NO_INCLUDES:
            with self.subTest(plant=plant):
                text, _ = planted(self.texts["Engine/Core/Clock.cpp"], plant)
                self.assertEqual(check.problems({**self.texts, "Engine/Core/Clock.cpp": text}), [])

    def test_a_file_reached_by_an_include_is_read_whatever_its_extension(self):
        with tempfile.TemporaryDirectory() as root:
            bridge = Path(root) / "Engine/Core/Bridge.inl"
            bridge.parent.mkdir(parents=True)
            bridge.write_text('#pragma once\n#include "Code/Frame/GameController.h"\n')
            text, _ = planted(self.texts["Engine/Core/Clock.cpp"], '#include "Engine/Core/Bridge.inl"')
            (bridge.parent / "Clock.cpp").write_text(text)
            self.assertEqual(check.problems(check.sources(Path(root))), [
                'Engine/Core/Bridge.inl:2: "Code/Frame/GameController.h" is in the layer shell, which engine must not '
                "know"])

    def test_a_game_of_the_catalogue_needs_the_order_of_its_parts(self):
        with mock.patch.dict(check.MODES, {"racer": "Racer"}):
            self.assertEqual(check.problems(self.texts),
                             ["Tools/check-includes: the game racer has no order of its parts in ORDER"])


if __name__ == "__main__":
    unittest.main()
